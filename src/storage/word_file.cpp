#include "storage/word_file.h"

#include <algorithm>

#include "platform/files/data_files.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/file_operation.h"
#include "storage/loaded_words.h"
#include "storage/storage_state.h"
#include "storage/stored_text.h"
#include "storage/text_format.h"
#include "storage/used_flag_notes.h"

namespace {

std::string wordFileName(std::int16_t subject) {
  return storageState.SubjectCatalogue[subject].name + ".RBK";
}

// A stored flag other than 0 or 1 counts as used, so that such a word is not drawn again first.
bool flagOf(std::int16_t stored) { return stored == 0 || stored == 1 ? flagValues[stored] : true; }

void workOutLongestWord(int wordCount) {
  std::size_t longest = 1;
  for (int j = 1; j <= wordCount; ++j)
    longest = std::max(longest, storageState.WordList[j].text.size());
  storageState.longestWord = static_cast<std::int16_t>(longest);
  applyMaxWordLength();
}

}  // namespace

void clearWordList() {
  for (int j = 1; j <= maxWordCount; ++j) storageState.WordList[j] = WordEntry{};
}

bool readWordLines(const std::vector<std::string>& lines, WordTable& words, int& wordCount,
                   bool& wordsLeftOver, platform::AlphabetId alphabet, int* wordsDropped) {
  LineCursor cursor{lines};
  int count = 0;
  while (count < maxWordCount && !onlyBlankLinesLeft(cursor)) {
    std::string line;
    takeTextLine(cursor, line);
    const std::optional<std::string> text = wordOfStored(alphabet, line);
    if (text) words[++count] = {*text, false};  // a last word without its flag line is not used
    if (!text && wordsDropped != nullptr) ++*wordsDropped;
    if (onlyBlankLinesLeft(cursor)) break;
    std::int16_t stored = 0;
    if (!takeNumberLine(cursor, stored)) return false;
    if (text) words[count].used = flagOf(stored);
  }
  wordCount = count;
  wordsLeftOver = !onlyBlankLinesLeft(cursor);
  return true;
}

namespace {

std::vector<std::string> linesOf(const std::vector<WordEntry>& words,
                                 platform::AlphabetId alphabet) {
  std::vector<std::string> lines;
  for (const WordEntry& word : words) {
    lines.push_back(storedText(alphabet, word.text.view()));
    lines.push_back(numberLine(word.used ? 1 : 0));
  }
  return lines;
}

std::vector<WordEntry> wordsInMemory(int wordCount) {
  return {storageState.WordList.begin() + 1, storageState.WordList.begin() + 1 + wordCount};
}

platform::AlphabetId alphabetOfSubject(std::int16_t subject) {
  return storageState.SubjectCatalogue[subject].alphabet;
}

}  // namespace

std::vector<std::string> wordLines(int wordCount, platform::AlphabetId alphabet) {
  return linesOf(wordsInMemory(wordCount), alphabet);
}

namespace {

platform::FileStamp stampOf(std::int16_t subject) {
  return platform::installedFiles().fileStamp(dataFileName(wordFileName(subject)));
}

// The loaded subject's words are still those of its file: the same file, or one this run has
// not written yet (a new subject).
bool stillLoaded(std::int16_t subject) {
  return subject == storageState.loadedSubject && wordFileAsLastSeen(subject);
}

void takeWords(std::int16_t subject, const std::vector<WordEntry>& words) {
  const int wordCount = static_cast<int>(words.size());
  for (int j = 1; j <= wordCount; ++j) storageState.WordList[j] = words[j - 1];
  // Slots past the subject's words lose their text; their used flags stay as they were.
  for (int j = wordCount + 1; j <= maxWordCount; ++j) storageState.WordList[j].text.clear();
  workOutLongestWord(wordCount);
  storageState.SubjectCatalogue[subject].wordCount = static_cast<std::int16_t>(wordCount);
  if (subject == storageState.loadedSubject) {
    storageState.loadedWordCount = static_cast<std::int16_t>(wordCount);
  }
}

void takeLoadedWords(std::int16_t subject, const std::vector<WordEntry>& words) {
  storageState.loadedSubject = subject;
  takeWords(subject, words);
}

}  // namespace

namespace {

struct WordsRead {
  FileOutcome outcome;
  WordTable words;
  int wordCount = 0;
  bool wordsLeftOver = false;
  int wordsDropped = 0;
};

WordsRead readWordFile(std::int16_t subject) {
  WordsRead read{{}, storageState.WordList};
  read.outcome = loadDataFile(wordFileName(subject), [&](const std::vector<std::string>& lines) {
    WordTable words = storageState.WordList;
    read.wordsDropped = 0;
    if (!readWordLines(lines, words, read.wordCount, read.wordsLeftOver, alphabetOfSubject(subject),
                       &read.wordsDropped)) {
      return false;
    }
    read.words = words;
    return true;
  });
  return read;
}

// Lines that are no words of the subject's alphabet (a file changed by hand) are said as a file
// of the wrong format: ENTER reads the file again, ESC goes on with the words that were read.
bool takenAsRead(std::int16_t subject, const WordsRead& read) {
  if (read.outcome.fileSkipped || read.wordsDropped == 0) return true;
  return answerDiskError(dataFileName(wordFileName(subject)), FileAccess::readInPart,
                         platform::IoCondition::invalidNumericFormat);
}

}  // namespace

// The file is the truth about its words: the subject's word count becomes the number it holds,
// whatever the catalogue said, and reaches the catalogue file with its next save. A subject
// already loaded is read again when its file changed on disk since. Words past the 500th and
// lines that are no words are not taken; the file is kept whole before it is first replaced.
FileOutcome loadWordFile(std::int16_t subject) {
  if (stillLoaded(subject)) return {};
  platform::FileStamp stamp;
  WordsRead read;
  do {
    stamp = stampOf(subject);
    read = readWordFile(subject);
  } while (!takenAsRead(subject, read));
  if (read.outcome.fileSkipped) return read.outcome;
  if (read.wordsLeftOver || read.wordsDropped > 0)
    keepBeforeFirstReplacement(wordFileName(subject));
  storageState.WordList = read.words;
  takeLoadedWords(subject, {read.words.begin() + 1, read.words.begin() + 1 + read.wordCount});
  storageState.wordFileBase = {storageState.SubjectCatalogue[subject].name,
                               wordsInMemory(read.wordCount), stamp};
  return read.outcome;
}

bool wordFileAsLastSeen(std::int16_t subject) {
  const WordFileBase& base = storageState.wordFileBase;
  return base.subject == storageState.SubjectCatalogue[subject].name &&
         base.stamp == stampOf(subject);
}

bool wordFileOnDisk(std::int16_t subject) {
  return platform::installedFiles().fileExists(dataFileName(wordFileName(subject)));
}

namespace {

// The words the file holds now; false when its lines are no word file this run can keep whole.
bool wordsOnDisk(const std::vector<std::string>& lines, platform::AlphabetId alphabet,
                 std::vector<WordEntry>& words) {
  WordTable read{};
  int wordCount = 0;
  bool wordsLeftOver = false;
  int wordsDropped = 0;
  if (!readWordLines(lines, read, wordCount, wordsLeftOver, alphabet, &wordsDropped) ||
      wordsLeftOver || wordsDropped > 0) {
    return false;
  }
  words.assign(read.begin() + 1, read.begin() + 1 + wordCount);
  return true;
}

}  // namespace

namespace {

bool takenInAnotherAlphabet(std::int16_t subject) {
  const std::optional<platform::AlphabetId> listed =
      alphabetListedOnDisk(storageState.SubjectCatalogue[subject].name.view());
  return listed && *listed != alphabetOfSubject(subject);
}

// The merge of mergeWordFile, where the words on disk are read, at each attempt under the lock,
// from the word file of `source` (the subject's own name, or its old one in a rename).
SavedWords mergeWordsFrom(std::int16_t subject, const SubjectNameText& source) {
  const int wordCount =
      std::clamp<int>(storageState.SubjectCatalogue[subject].wordCount, 0, maxWordCount);
  const std::vector<WordEntry> mine = wordsInMemory(wordCount);
  const WordFileBase& base = storageState.wordFileBase;
  const std::vector<WordEntry> since =
      base.subject == source ? base.words : std::vector<WordEntry>{};
  const bool moving = source != storageState.SubjectCatalogue[subject].name;
  std::vector<WordEntry> saved;
  std::vector<WordEntry> setAside;
  std::vector<WordEntry> onDisk;
  const FileOutcome outcome = changeDataFile(
      wordFileName(subject),
      [&](const std::vector<std::string>* current, std::vector<std::string>& merged) {
        // Another run deleted the subject and added one of its name in another alphabet: the
        // file is that one's, and this run's words go to a backup beside it.
        if (current != nullptr && takenInAnotherAlphabet(subject)) {
          merged = *current;
          saved = mine;
          setAside = mine;
          return true;
        }
        std::vector<std::string> sourceLines;
        if (moving) {
          const bool read =
              platform::installedFiles().readTextLines(dataFileName(source + ".RBK"),
                                                       sourceLines) == platform::IoCondition::none;
          current = read ? &sourceLines : nullptr;
        }
        onDisk.clear();
        const bool understood =
            current == nullptr || wordsOnDisk(*current, alphabetOfSubject(subject), onDisk);
        setAside.clear();
        if (current == nullptr) onDisk = since;
        saved = current == nullptr || !understood || onDisk == since
                    ? mine
                    : mergeWordChanges(since, mine, onDisk, setAside);
        merged = linesOf(saved, alphabetOfSubject(subject));
        return understood;
      });
  if (outcome.fileSkipped) return {outcome, false};
  noteUsedFlagChanges(storageState.SubjectCatalogue[subject].name, since, onDisk, mine);
  if (!setAside.empty()) {
    writeNewDataFile(dataFileName(wordFileName(subject)),
                     linesOf(setAside, alphabetOfSubject(subject)));
  }
  takeWords(subject, saved);
  storageState.wordFileBase = {storageState.SubjectCatalogue[subject].name, saved,
                               stampOf(subject)};
  return {outcome, !setAside.empty()};
}

}  // namespace

SavedWords mergeWordFile(std::int16_t subject) {
  return mergeWordsFrom(subject, storageState.SubjectCatalogue[subject].name);
}

FileOutcome moveWordFile(std::int16_t subject, const SubjectNameText& oldName) {
  return mergeWordsFrom(subject, oldName).outcome;
}

FileOutcome saveWordFile(std::int16_t subject) { return mergeWordFile(subject).outcome; }

bool wordFileUnwritten(std::int16_t subject) {
  const WordFileBase& base = storageState.wordFileBase;
  return subject == storageState.loadedSubject &&
         base.subject == storageState.SubjectCatalogue[subject].name && base.unwritten;
}

void startNewSubjectWords(std::int16_t subject) {
  clearWordList();
  takeLoadedWords(subject, {});
  storageState.wordFileBase = {
      storageState.SubjectCatalogue[subject].name, {}, stampOf(subject), true};
}

namespace {

bool holds(const std::vector<WordEntry>& words, const WordEntry& word) {
  return std::ranges::any_of(words, [&](const WordEntry& w) { return w.text == word.text; });
}

// Where the word belongs: after every word that is not greater, as the editor puts it.
void insertInOrder(std::vector<WordEntry>& words, const WordEntry& word) {
  auto place = words.begin();
  for (auto i = words.begin(); i != words.end() && !(word.text < i->text); ++i) place = i + 1;
  words.insert(place, word);
}

}  // namespace

std::vector<WordEntry> mergeWordChanges(const std::vector<WordEntry>& since,
                                        const std::vector<WordEntry>& mine,
                                        const std::vector<WordEntry>& onDisk,
                                        std::vector<WordEntry>& setAside) {
  std::vector<WordEntry> merged;
  for (const WordEntry& word : onDisk) {
    if (holds(since, word) && !holds(mine, word)) continue;  // this run deleted it
    merged.push_back(word);
  }
  for (const WordEntry& word : mine) {
    const auto before =
        std::ranges::find_if(since, [&](const WordEntry& w) { return w.text == word.text; });
    if (before == since.end()) {
      if (holds(merged, word)) continue;
      if (merged.size() < static_cast<std::size_t>(maxWordCount)) {
        insertInOrder(merged, word);
      } else {
        setAside.push_back(word);
      }
    } else if (before->used != word.used) {
      for (WordEntry& held : merged) {
        if (held.text == word.text) held.used = word.used;
      }
    }
  }
  return merged;
}
