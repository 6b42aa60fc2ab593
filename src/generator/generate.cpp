#include "generator/generate.h"

#include "generator/filling.h"
#include "generator/generator_hooks.h"
#include "generator/generator_state.h"
#include "generator/placement.h"
#include "generator/puzzle.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

void setPuzzleSize(std::int16_t rows, std::int16_t columns) {
  generatorState.PuzzleGrid.cellCount = static_cast<std::int16_t>(rows * columns);
  generatorState.PuzzleGrid.emptyCellTarget =
      emptyCellTargetFor(generatorState.PuzzleGrid.cellCount, settings.emptyCellPercentage);
}

namespace {

Generation generateFromLoadedWords(std::int16_t rows, std::int16_t columns) {
  storageState.loadedWordCount =
      storageState.SubjectCatalogue[storageState.loadedSubject].wordCount;
  if (!checkEnoughLetters()) return {};
  generatorState.PuzzleGrid.rows = rows;
  generatorState.PuzzleGrid.columns = columns;
  chooseCandidates();
  sortCandidates();
  placeCandidates();
  FileOutcome last = releaseUnplacedWords();
  generatorState.PuzzleGrid.puzzleSubjectDescription =
      storageState.SubjectCatalogue[storageState.loadedSubject].description;
  if (const std::optional<FileOutcome> filled = fillFreeCells()) last = *filled;
  sortHiddenWords();
  return {true, last.fileSkipped};
}

}  // namespace

// The words are read again, under the lock, when another run changed them since they were
// picked.
Generation generatePuzzle(std::int16_t rows, std::int16_t columns) {
  Generation generation{false, true};
  if (generatorHooks.holdFiles() &&
      !generatorHooks.loadWords(storageState.loadedSubject).fileSkipped) {
    generation = generateFromLoadedWords(rows, columns);
  }
  generatorHooks.releaseFiles();
  return generation;
}
