#include "storage/word_file.h"

#include <algorithm>

#include "platform/files/data_files.h"
#include "storage/disk_error.h"
#include "storage/file_operation.h"
#include "storage/loaded_words.h"
#include "storage/storage_state.h"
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
                   bool& wordsLeftOver) {
  LineCursor cursor{lines};
  int count = 0;
  while (count < maxWordCount && !onlyBlankLinesLeft(cursor)) {
    WordEntry& entry = words[++count];
    std::string text;
    takeTextLine(cursor, text);
    entry.text = text;
    entry.used = false;  // a last word without its flag line has not been used
    if (onlyBlankLinesLeft(cursor)) break;
    std::int16_t stored = 0;
    if (!takeNumberLine(cursor, stored)) return false;
    entry.used = flagOf(stored);
  }
  wordCount = count;
  wordsLeftOver = !onlyBlankLinesLeft(cursor);
  return true;
}

std::vector<std::string> wordLines(int wordCount) {
  std::vector<std::string> lines;
  for (int j = 1; j <= wordCount; ++j) {
    lines.push_back(storageState.WordList[j].text.str());
    lines.push_back(numberLine(storageState.WordList[j].used ? 1 : 0));
  }
  return lines;
}

namespace {

std::vector<WordEntry> wordsInMemory(int wordCount) {
  return {storageState.WordList.begin() + 1, storageState.WordList.begin() + 1 + wordCount};
}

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

// The file is the truth about its words: the subject's word count becomes the number it holds,
// whatever the catalogue said, and reaches the catalogue file with its next save. A subject
// already loaded is read again when its file changed on disk since.
FileOutcome loadWordFile(std::int16_t subject) {
  if (stillLoaded(subject)) return {};
  const platform::FileStamp stamp = stampOf(subject);
  int wordCount = 0;
  bool wordsLeftOver = false;
  WordTable words = storageState.WordList;
  const FileOutcome outcome =
      loadDataFile(wordFileName(subject), [&](const std::vector<std::string>& lines) {
        WordTable read = storageState.WordList;
        if (!readWordLines(lines, read, wordCount, wordsLeftOver)) return false;
        words = read;
        return true;
      });
  if (outcome.fileSkipped) return outcome;
  // Words past the 500th are not taken; the file is kept whole before it is first replaced.
  if (wordsLeftOver) keepBeforeFirstReplacement(wordFileName(subject));
  storageState.WordList = words;
  takeLoadedWords(subject, {words.begin() + 1, words.begin() + 1 + wordCount});
  storageState.wordFileBase = {storageState.SubjectCatalogue[subject].name,
                               wordsInMemory(wordCount), stamp};
  return outcome;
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

std::vector<std::string> linesOf(const std::vector<WordEntry>& words) {
  std::vector<std::string> lines;
  for (const WordEntry& word : words) {
    lines.push_back(word.text.str());
    lines.push_back(numberLine(word.used ? 1 : 0));
  }
  return lines;
}

// The words the file holds now; false when its lines are no word file this run can keep whole.
bool wordsOnDisk(const std::vector<std::string>& lines, std::vector<WordEntry>& words) {
  WordTable read{};
  int wordCount = 0;
  bool wordsLeftOver = false;
  if (!readWordLines(lines, read, wordCount, wordsLeftOver) || wordsLeftOver) return false;
  words.assign(read.begin() + 1, read.begin() + 1 + wordCount);
  return true;
}

}  // namespace

namespace {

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
        std::vector<std::string> sourceLines;
        if (moving) {
          const bool read =
              platform::installedFiles().readTextLines(dataFileName(source + ".RBK"),
                                                       sourceLines) == platform::IoCondition::none;
          current = read ? &sourceLines : nullptr;
        }
        onDisk.clear();
        const bool understood = current == nullptr || wordsOnDisk(*current, onDisk);
        setAside.clear();
        if (current == nullptr) onDisk = since;
        saved = current == nullptr || !understood || onDisk == since
                    ? mine
                    : mergeWordChanges(since, mine, onDisk, setAside);
        merged = linesOf(saved);
        return understood;
      });
  if (outcome.fileSkipped) return {outcome, false};
  noteUsedFlagChanges(storageState.SubjectCatalogue[subject].name, since, onDisk, mine);
  if (!setAside.empty()) writeNewDataFile(dataFileName(wordFileName(subject)), linesOf(setAside));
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
