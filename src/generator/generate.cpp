#include "generator/generate.h"

#include "generator/filling.h"
#include "generator/placement.h"
#include "generator/puzzle.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/word_file.h"

void setPuzzleSize(std::int16_t rows, std::int16_t columns) {
  PuzzleGrid.cellCount = static_cast<std::int16_t>(rows * columns);
  PuzzleGrid.emptyCellTarget =
      emptyCellTargetFor(PuzzleGrid.cellCount, settings.emptyCellPercentage);
}

bool generatePuzzle(std::int16_t rows, std::int16_t columns) {
  loadedWordCount = SubjectCatalogue[loadedSubject].wordCount;
  if (!checkEnoughLetters()) return false;
  PuzzleGrid.rows = rows;
  PuzzleGrid.columns = columns;
  chooseCandidates();
  sortCandidates();
  placeCandidates();
  releaseUnplacedWords();
  PuzzleGrid.puzzleSubjectDescription = SubjectCatalogue[loadedSubject].description;
  fillFreeCells();
  sortHiddenWords();
  return true;
}
