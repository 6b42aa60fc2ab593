#include "storage/word_file.h"

#include <algorithm>

#include "platform/files/data_files.h"
#include "settings/settings.h"
#include "storage/disk_error.h"
#include "storage/file_operation.h"
#include "storage/text_format.h"

WordTable WordList;
std::int16_t loadedSubject = 0;
std::int16_t loadedWordCount = 0;
std::int16_t longestWord = 1;
std::int16_t effectiveMaxWordLength = 1;
std::array<bool, 2> flagValues = {false, true};

namespace {

std::string wordFileName(std::int16_t subject) { return SubjectCatalogue[subject].name + ".RBK"; }

// A stored flag other than 0 or 1 counts as used, so that such a word is not drawn again first.
bool flagOf(std::int16_t stored) { return stored == 0 || stored == 1 ? flagValues[stored] : true; }

void workOutLongestWord(int wordCount) {
  std::size_t longest = 1;
  for (int j = 1; j <= wordCount; ++j) longest = std::max(longest, WordList[j].text.size());
  longestWord = static_cast<std::int16_t>(longest);
  effectiveMaxWordLength = std::min(settings.maxWordLength, longestWord);
}

}  // namespace

void clearWordList() {
  for (int j = 1; j <= maxWordCount; ++j) WordList[j] = WordEntry{};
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
    lines.push_back(WordList[j].text.str());
    lines.push_back(numberLine(WordList[j].used ? 1 : 0));
  }
  return lines;
}

namespace {

// The words of the loaded subject as its file held them when this run last read or wrote it, and
// which version of the file that was: a save applies only what this run changed since.
struct WordFileBase {
  SubjectNameText subject;
  std::vector<WordEntry> words;
  platform::FileStamp stamp;
};
WordFileBase base;
bool wordsSetAside = false;

std::vector<WordEntry> wordsInMemory(int wordCount) {
  return {WordList.begin() + 1, WordList.begin() + 1 + wordCount};
}

platform::FileStamp stampOf(std::int16_t subject) {
  return platform::installedFiles().fileStamp(dataFileName(wordFileName(subject)));
}

// The loaded subject's words are still those of its file: the same file, or one this run has
// not written yet (a new subject).
bool stillLoaded(std::int16_t subject) {
  return subject == loadedSubject && base.subject == SubjectCatalogue[subject].name &&
         base.stamp == stampOf(subject);
}

void takeWords(std::int16_t subject, const std::vector<WordEntry>& words) {
  const int wordCount = static_cast<int>(words.size());
  for (int j = 1; j <= wordCount; ++j) WordList[j] = words[j - 1];
  // Slots past the subject's words lose their text; their used flags stay as they were.
  for (int j = wordCount + 1; j <= maxWordCount; ++j) WordList[j].text.clear();
  workOutLongestWord(wordCount);
  SubjectCatalogue[subject].wordCount = static_cast<std::int16_t>(wordCount);
  if (subject == loadedSubject) loadedWordCount = static_cast<std::int16_t>(wordCount);
}

void takeLoadedWords(std::int16_t subject, const std::vector<WordEntry>& words) {
  loadedSubject = subject;
  takeWords(subject, words);
}

}  // namespace

// The file is the truth about its words: the subject's word count becomes the number it holds,
// whatever the catalogue said, and reaches the catalogue file with its next save. A subject
// already loaded is read again when its file changed on disk since.
void loadWordFile(std::int16_t subject) {
  fileSkipped = false;
  if (stillLoaded(subject)) return;
  const platform::FileStamp stamp = stampOf(subject);
  int wordCount = 0;
  bool wordsLeftOver = false;
  WordTable words = WordList;
  loadDataFile(wordFileName(subject), [&](const std::vector<std::string>& lines) {
    WordTable read = WordList;
    if (!readWordLines(lines, read, wordCount, wordsLeftOver)) return false;
    words = read;
    return true;
  });
  if (fileSkipped) return;
  // Words past the 500th are not taken; the file is kept whole before it is first replaced.
  if (wordsLeftOver) keepBeforeFirstReplacement(wordFileName(subject));
  WordList = words;
  takeLoadedWords(subject, {words.begin() + 1, words.begin() + 1 + wordCount});
  base = {SubjectCatalogue[subject].name, wordsInMemory(wordCount), stamp};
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

// The words the file holds now; false when its lines are no word file.
bool wordsOnDisk(const std::vector<std::string>& lines, std::vector<WordEntry>& words) {
  static WordTable read;
  int wordCount = 0;
  bool wordsLeftOver = false;
  if (!readWordLines(lines, read, wordCount, wordsLeftOver) || wordsLeftOver) return false;
  words.assign(read.begin() + 1, read.begin() + 1 + wordCount);
  return true;
}

}  // namespace

void saveWordFile(std::int16_t subject) {
  const int wordCount = std::clamp<int>(SubjectCatalogue[subject].wordCount, 0, maxWordCount);
  const std::vector<WordEntry> mine = wordsInMemory(wordCount);
  const std::vector<WordEntry> since =
      base.subject == SubjectCatalogue[subject].name ? base.words : std::vector<WordEntry>{};
  std::vector<WordEntry> saved;
  std::vector<WordEntry> setAside;
  changeDataFile(wordFileName(subject),
                 [&](const std::vector<std::string>* current, std::vector<std::string>& merged) {
                   std::vector<WordEntry> onDisk;
                   const bool understood = current == nullptr || wordsOnDisk(*current, onDisk);
                   if (current == nullptr || !understood || onDisk == since) {
                     saved = mine;
                     setAside.clear();
                   } else {
                     saved = mergeWordChanges(since, mine, onDisk, setAside);
                   }
                   merged = linesOf(saved);
                   return understood;
                 });
  if (fileSkipped) return;
  wordsSetAside = !setAside.empty();
  if (wordsSetAside) writeNewDataFile(dataFileName(wordFileName(subject)), linesOf(setAside));
  takeWords(subject, saved);
  base = {SubjectCatalogue[subject].name, saved, stampOf(subject)};
}

bool lastSaveSetWordsAside() { return wordsSetAside; }

void startNewSubjectWords(std::int16_t subject) {
  clearWordList();
  takeLoadedWords(subject, {});
  base = {SubjectCatalogue[subject].name, {}, stampOf(subject)};
}

void forgetLoadedWords() {
  base = WordFileBase{};
  wordsSetAside = false;
}

namespace {

bool holds(const std::vector<WordEntry>& words, const WordEntry& word) {
  return std::any_of(words.begin(), words.end(),
                     [&](const WordEntry& w) { return w.text == word.text; });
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
    const auto before = std::find_if(since.begin(), since.end(),
                                     [&](const WordEntry& w) { return w.text == word.text; });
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
