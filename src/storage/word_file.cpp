#include "storage/word_file.h"

#include <algorithm>

#include "platform/files/data_files.h"
#include "settings/settings.h"
#include "storage/disk_error.h"
#include "storage/file_operation.h"
#include "storage/storage_state.h"
#include "storage/text_format.h"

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
  storageState.effectiveMaxWordLength = std::min(settings.maxWordLength, storageState.longestWord);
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

// The file is the truth about its words: the subject's word count becomes the number it holds,
// whatever the catalogue said, and reaches the catalogue file with its next save.
FileOutcome loadWordFile(std::int16_t subject) {
  if (subject == storageState.loadedSubject) return {};
  int wordCount = 0;
  bool wordsLeftOver = false;
  const FileOutcome outcome =
      loadDataFile(wordFileName(subject), [&](const std::vector<std::string>& lines) {
        WordTable words = storageState.WordList;
        if (!readWordLines(lines, words, wordCount, wordsLeftOver)) return false;
        // Slots past the subject's words lose their text; their used flags stay as they were.
        for (int j = wordCount + 1; j <= maxWordCount; ++j) words[j].text.clear();
        storageState.WordList = words;
        return true;
      });
  if (outcome.fileSkipped) return outcome;
  // Words past the 500th are not taken; the file is kept whole before it is first replaced.
  if (wordsLeftOver) keepBeforeFirstReplacement(wordFileName(subject));
  workOutLongestWord(wordCount);
  storageState.SubjectCatalogue[subject].wordCount = static_cast<std::int16_t>(wordCount);
  storageState.loadedSubject = subject;
  storageState.loadedWordCount = static_cast<std::int16_t>(wordCount);
  return outcome;
}

bool wordFileOnDisk(std::int16_t subject) {
  return platform::installedFiles().fileExists(dataFileName(wordFileName(subject)));
}

FileOutcome saveWordFile(std::int16_t subject) {
  const int wordCount =
      std::clamp<int>(storageState.SubjectCatalogue[subject].wordCount, 0, maxWordCount);
  const FileOutcome outcome = saveDataFile(wordFileName(subject), wordLines(wordCount));
  if (!outcome.fileSkipped) workOutLongestWord(wordCount);
  return outcome;
}
