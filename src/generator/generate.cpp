#include "generator/generate.h"

#include "generator/filling.h"
#include "generator/generator_hooks.h"
#include "generator/placement.h"
#include "generator/puzzle.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/word_file.h"

void setPuzzleSize(std::int16_t rows, std::int16_t columns) {
  PuzzleGrid.cellCount = static_cast<std::int16_t>(rows * columns);
  PuzzleGrid.emptyCellTarget =
      emptyCellTargetFor(PuzzleGrid.cellCount, settings.emptyCellPercentage);
}

namespace {

bool generateFromLoadedWords(std::int16_t rows, std::int16_t columns) {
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

}  // namespace

// The words are read again, under the lock, when another run changed them since they were
// picked.
bool generatePuzzle(std::int16_t rows, std::int16_t columns) {
  fileSkipped = false;
  bool made = false;
  if (generatorHooks.holdFiles()) {
    generatorHooks.loadWords(loadedSubject);
    if (!fileSkipped) made = generateFromLoadedWords(rows, columns);
  }
  generatorHooks.releaseFiles();
  return made;
}
