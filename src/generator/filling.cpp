#include "generator/filling.h"

#include <algorithm>

#include "generator/generator_hooks.h"
#include "generator/puzzle.h"
#include "generator/random_draws.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/word_file.h"

namespace {

int nextWordIndex(int i) { return i >= loadedWordCount ? 1 : i + 1; }

bool fillsWithoutGap(int free, int length) { return free - length == 0 || free - length >= 3; }

// Takes word i as the next message word; false when the table has no slot left for it.
bool takeMessageWord(int i) {
  if (PuzzleGrid.messageWordCount == maxMessageWords) return false;
  PuzzleGrid.messageWords[++PuzzleGrid.messageWordCount] = WordList[i].text;
  WordList[i].used = true;
  return true;
}

void freeEveryWord() {
  for (int i = 1; i <= loadedWordCount; ++i) WordList[i].used = false;
}

void saveWithWarning(std::int16_t subject) {
  generatorHooks.saveWords(subject);
  if (fileSkipped) generatorHooks.warnDataLoss();
}

// The own subject once more, with only its hidden words marked.
void tryOwnSubjectAfresh() {
  freeEveryWord();
  for (int j = 1; j <= candidateCount; ++j) {
    if (candidates[j].placed) WordList[candidates[j].wordIndex].used = true;
  }
  saveWithWarning(loadedSubject);
  chooseMessageWords();
}

// Every other subject in catalogue order, ending with the own one: each from its file, and when
// that fails once more with every word free.
void tryOtherSubjects() {
  const std::int16_t home = loadedSubject;
  std::int16_t subject = home;
  do {
    subject = static_cast<std::int16_t>(subject >= subjectCount ? 1 : subject + 1);
    generatorHooks.loadWords(subject);
    if (fileSkipped) continue;
    chooseMessageWords();
    if (PuzzleGrid.messageWordCount != 0) break;
    freeEveryWord();
    saveWithWarning(subject);
    chooseMessageWords();
  } while (PuzzleGrid.messageWordCount == 0 && subject != home);
  PuzzleGrid.messageSubjectDescription = SubjectCatalogue[loadedSubject].description;
  generatorHooks.loadWords(home);
}

void fillWithRandomLetters() {
  for (int cell = 1; cell <= PuzzleGrid.cellCount; ++cell) {
    if (PuzzleGrid.cells[cell] == freeCell) {
      PuzzleGrid.cells[cell] = static_cast<std::int16_t>('a' + drawBelow(25));
    }
  }
  PuzzleGrid.messageSubjectDescription = " ";
}

void writeMessage() {
  int k = 0;
  int w = 1;
  for (int cell = 1; cell <= PuzzleGrid.cellCount; ++cell) {
    if (PuzzleGrid.cells[cell] != freeCell) continue;
    while (k == 0 && PuzzleGrid.messageWords[w].empty()) ++w;  // an empty line of a word file
    const auto& word = PuzzleGrid.messageWords[w];
    PuzzleGrid.cells[cell] =
        static_cast<std::int16_t>(static_cast<unsigned char>(word[k]) + fillerOffset);
    if (++k >= static_cast<int>(word.size())) {
      k = 0;
      ++w;
    }
  }
}

}  // namespace

void chooseMessageWords() {
  int free = PuzzleGrid.freeCellCount;
  int limit = std::min<int>(effectiveMaxWordLength, free);
  int i = drawIndex(loadedWordCount);
  int passStart = i;
  while (free != 0 && limit > 1) {
    const int length = static_cast<int>(WordList[i].text.size());
    if (!WordList[i].used && length >= limit - 2 && length <= limit &&
        fillsWithoutGap(free, length)) {
      if (!takeMessageWord(i)) break;
      free -= length;
      i = passStart = drawIndex(loadedWordCount);
      limit = std::min<int>(effectiveMaxWordLength, free);
    }
    i = nextWordIndex(i);
    if (i == passStart) {
      --limit;
      i = passStart = drawIndex(loadedWordCount);
    }
  }
  if (free != 0) PuzzleGrid.messageWordCount = 0;
}

void fillFreeCells() {
  PuzzleGrid.messageWordCount = 0;
  for (auto& slot : PuzzleGrid.messageWords) slot.clear();
  if (PuzzleGrid.freeCellCount != 0 && settings.fillMode == 1) {
    chooseMessageWords();
    PuzzleGrid.messageSubjectDescription = SubjectCatalogue[loadedSubject].description;
    if (PuzzleGrid.messageWordCount == 0) {
      tryOwnSubjectAfresh();
      PuzzleGrid.messageSubjectDescription = SubjectCatalogue[loadedSubject].description;
    }
    if (PuzzleGrid.messageWordCount == 0) tryOtherSubjects();
  }
  if (PuzzleGrid.messageWordCount == 0) {
    fillWithRandomLetters();
  } else {
    writeMessage();
  }
}
