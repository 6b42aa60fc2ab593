#include "subjects/maintenance.h"

#include "platform/files/data_files.h"
#include "platform/screen/text_screen.h"
#include "platform/text/letters.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/data_lock.h"
#include "storage/disk_error.h"
#include "storage/file_operation.h"
#include "storage/loaded_words.h"
#include "storage/storage_state.h"
#include "storage/subject_save.h"
#include "storage/word_file.h"
#include "subjects/picker.h"
#include "subjects/subject_screen.h"
#include "subjects/word_editor.h"

namespace {

DataFileName wordFileName(const SubjectNameText& name) { return dataFileName(name + ".RBK"); }

// Deletes the word file until it is gone or the user skips the disk error; a file that is not
// there counts as gone. True when it is gone.
bool deleteWordFile(const SubjectNameText& name) {
  for (;;) {
    const platform::IoCondition ioError = platform::installedFiles().deleteFile(wordFileName(name));
    if (ioError == platform::IoCondition::none || ioError == platform::IoCondition::fileNotFound) {
      return true;
    }
    if (showDiskError(ioError)) return false;
  }
}

// Waits for Y or N, small or capital, straight from the keyboard; every other key beeps.
bool answeredYes() {
  for (;;) {
    const char key = upperCaseOf(readKeyDirect());
    if (key == 'Y') return true;
    if (key == 'N') return false;
    beep(settings.beepOn);
  }
}

bool askAboutChosenSubject(std::int16_t chosenSubject, int right, std::string_view question) {
  const Subject& subject = storageState.SubjectCatalogue[chosenSubject];
  openWindow({8, 11, right, 17, 1, "SUBJECT : " + subject.description, " ", subject.alphabet});
  platform::writeAt(2, 2, question);
  return answeredYes();
}

bool newNameGiven(const SubjectNameAnswer& answer) {
  return !answer.newSubjectDescription.empty() && !answer.newSubjectName.empty() &&
         !answer.editEscaped;
}

// The words stay on disk under the old or the new name at every moment, whatever fails or is
// skipped: they are written under the new name, then the catalogue follows, and the old file
// goes only once the catalogue names the new one. When both names lead to the same file (the
// same name, or only its case changed), the file is replaced in place and nothing is deleted.
// Under the lock, at every attempt, the words moved are those the old file holds then, and a new
// name that another run took meanwhile gives way to the next numbered one.
void renameChosenSubject(std::int16_t chosenSubject, const SubjectNameAnswer& answer) {
  const SubjectNameText oldName = storageState.SubjectCatalogue[chosenSubject].name;
  const DataLockHold hold;
  if (!hold.taken()) return;
  reloadCatalogue();
  const std::int16_t position = subjectNamed(oldName.view());
  if (position == 0 || loadWordFile(position).fileSkipped) return;  // deleted meanwhile
  const Subject old = storageState.SubjectCatalogue[position];
  SubjectNameText name = answer.newSubjectName;
  if (findSubjectName(name, position).taken) name = nameForDescription(name, "", position);
  const Subject renamed{name, answer.newSubjectDescription, old.wordCount, old.alphabet};
  const bool sameFile =
      platform::installedFiles().leadToSameFile(wordFileName(old.name), wordFileName(renamed.name));
  removeSubjectNamed(old.name.view());
  putSubject(renamed);
  if (moveWordFile(subjectNamed(renamed.name.view()), old.name).fileSkipped && !sameFile) {
    // Without its words the new name would list nothing.
    removeSubjectNamed(renamed.name.view());
    putSubject(old);
    setLoadedSubject(subjectNamed(old.name.view()));
    return;
  }
  const FileOutcome listed = listWithWordCount(renamed.name, [&](std::int16_t wordCount) {
    removeSubjectNamed(old.name.view());
    putSubject({renamed.name, renamed.description, wordCount, renamed.alphabet});
  });
  setLoadedSubject(subjectNamed(renamed.name.view()));
  if (!listed.fileSkipped && !sameFile) deleteWordFile(old.name);
}

void showMaximumSubjects() {
  openWindow(
      {22, 5, 72, 17, 1, "MAXIMUM NUMBER OF SUBJECTS REACHED", " Hit any key to continue. "});
  useMarkedForeground();
  platform::writeAt(2, 2, maximumSubjectsText[0]);
  platform::writeAt(2, 4, maximumSubjectsText[1]);
  useTextForeground();
  waitKey();
  closeWindow();
}

}  // namespace

void addSubject() {
  const SubjectNameAnswer answer = enterSubjectName(noSubject);
  if (!newNameGiven(answer)) return;
  const NameSearch search = findSubjectName(answer.newSubjectName, noSubject);
  if (search.taken) {
    if (!loadWordFile(search.position).fileSkipped)
      editWords(WordEditMode::addWords, search.position);
    return;
  }
  if (storageState.subjectCount >= maxSubjectCount) {
    showMaximumSubjects();
    return;
  }
  editWords(WordEditMode::addWords,
            insertNewSubject(answer.newSubjectName, answer.newSubjectDescription, answer.alphabet));
}

// The catalogue goes first and the word file after it, and only once the catalogue without the
// subject is on disk: a word file left over is harmless, a listed subject without one is not. The
// words are not loaded, so that a subject whose word file is missing can be deleted too.
void deleteSubject() {
  const std::int16_t chosenSubject = selectSubject();
  if (chosenSubject <= 0) return;
  if (askAboutChosenSubject(chosenSubject, 58, "  DELETE this subject (Y/N) ?")) {
    useMarkedForeground();
    platform::writeText(" Ok.");
    useTextForeground();
    const SubjectNameText name = storageState.SubjectCatalogue[chosenSubject].name;
    const DataLockHold hold;
    if (hold.taken() &&
        !changeCatalogue([&name] { removeSubjectNamed(name.view()); }).fileSkipped) {
      deleteWordFile(name);
    }
  }
  closeWindow();
}

void changeSubject() {
  const std::int16_t chosenSubject = pickSubject();
  if (chosenSubject <= 0) return;
  if (askAboutChosenSubject(chosenSubject, 61, "CHANGE this subject name or description (Y/N) ?")) {
    const SubjectNameAnswer answer = enterSubjectName(chosenSubject);
    if (newNameGiven(answer) && !findSubjectName(answer.newSubjectName, chosenSubject).taken) {
      renameChosenSubject(chosenSubject, answer);
    }
  }
  closeWindow();
}
