#include "storage/subject_save.h"

#include "storage/alphabet_file.h"
#include "storage/catalogue.h"
#include "storage/data_lock.h"
#include "storage/file_operation.h"
#include "storage/storage_state.h"
#include "storage/subject_names.h"
#include "storage/word_file.h"

namespace {

// A new subject that the catalogue has no room for any more: its entry and its words are kept in
// backups beside the files, and the alphabet they are written in when it is not latin.
void setSubjectAside(const Subject& subject) {
  writeNewDataFile(dataFileName(subject.name + ".RBK"),
                   wordLines(subject.wordCount, subject.alphabet));
  writeNewDataFile(dataFileName(catalogueFile()), catalogueLinesOf(subject));
  if (subject.alphabet != platform::latinAlphabet) {
    writeNewDataFile(dataFileName(alphabetFile()),
                     alphabetLines({{subject.name, subject.alphabet}}));
  }
}

// A word file of a name that the catalogue on disk does not list is what a stopped run left (a
// delete stopped before the file went, an add before the catalogue), maybe in another alphabet:
// a new subject of that name does not take its words, which go to a backup beside it. When that
// fails the words join the new subject's, as any on disk do.
void setLeftOverWordFileAside(const SubjectNameText& name) {
  removeDataFileOnce(dataFileName(name + ".RBK"));
}

// The subject as the catalogue holds it now, put in again when another run deleted it; a new one
// whose name another run took meanwhile joins that subject (same description) or takes the next
// numbered name (one of another alphabet too), and so does one that another run deleted and
// added again in another alphabet, whose words would be garbled in it. Its place, or 0 when there
// is no room for it.
std::int16_t findSubjectAgain(Subject& subject, bool newSubject) {
  reloadCatalogue();
  const std::int16_t held = subjectNamed(subject.name.view());
  const bool otherAlphabet =
      held > 0 && storageState.SubjectCatalogue[held].alphabet != subject.alphabet;
  if (newSubject || otherAlphabet)
    subject.name = nameForDescription(subject.name, subject.description, 0, subject.alphabet);
  std::int16_t position = subjectNamed(subject.name.view());
  if (position == 0) {
    if (newSubject) setLeftOverWordFileAside(subject.name);
    if (!putSubject(subject)) return 0;
    position = subjectNamed(subject.name.view());
  }
  storageState.SubjectCatalogue[position].wordCount = subject.wordCount;
  storageState.loadedSubject = position;
  return position;
}

}  // namespace

std::int16_t insertNewSubject(const SubjectNameText& name,
                              const SubjectDescriptionText& description,
                              platform::AlphabetId alphabet) {
  putSubject(Subject{name, description, 0, alphabet});
  const std::int16_t position = subjectNamed(name.view());
  startNewSubjectWords(position);
  return position;
}

FileOutcome listWithWordCount(const SubjectNameText& name,
                              const std::function<void(std::int16_t wordCount)>& change) {
  for (;;) {
    const std::int16_t wordCount =
        storageState.SubjectCatalogue[subjectNamed(name.view())].wordCount;
    const FileOutcome listed = changeCatalogue([&] { change(wordCount); });
    const std::int16_t position = subjectNamed(name.view());
    if (listed.fileSkipped || position == 0 || wordFileAsLastSeen(position)) return listed;
    if (mergeWordFile(position).outcome.fileSkipped) return listed;
  }
}

bool saveSubjectWords(std::int16_t subject, void (*warnDataLoss)()) {
  const DataLockHold hold;
  Subject saved = storageState.SubjectCatalogue[subject];
  if (!hold.taken()) {
    warnDataLoss();
    return false;
  }
  const std::int16_t position = findSubjectAgain(saved, wordFileUnwritten(subject));
  if (position == 0) {
    setSubjectAside(saved);
    warnDataLoss();
    return false;
  }
  const SavedWords words = mergeWordFile(position);
  if (words.outcome.fileSkipped) warnDataLoss();
  // A new subject whose words could not be written is not listed on disk yet, where it would not
  // open; it stays in memory, loaded, so that its words can be saved again.
  if (words.outcome.fileSkipped && !wordFileOnDisk(position)) return false;
  if (words.wordsSetAside) warnDataLoss();
  const FileOutcome listed = listWithWordCount(saved.name, [&saved](std::int16_t wordCount) {
    saved.wordCount = wordCount;
    putSubject(saved);
  });
  storageState.loadedSubject = subjectNamed(saved.name.view());
  if (listed.fileSkipped) warnDataLoss();
  return !words.outcome.fileSkipped && !listed.fileSkipped;
}
