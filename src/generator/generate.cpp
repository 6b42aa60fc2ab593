#include "generator/generate.h"

#include "generator/filling.h"
#include "generator/generator_hooks.h"
#include "generator/generator_state.h"
#include "generator/placement.h"
#include "generator/puzzle.h"
#include "storage/catalogue.h"
#include "storage/loaded_words.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

namespace {

// How often a puzzle is made again, the draws going on, when a cell takes no letter without
// spelling a hidden word a second time or a word to avoid.
constexpr int maxRemakes = 20;

bool gridFilled() {
  for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell) {
    if (generatorState.PuzzleGrid.cells[cell] == freeCell) return false;
  }
  return true;
}

// The candidates as chosen, before placement released those it could not hide.
void takeCandidatesAgain() {
  for (int j = 1; j <= generatorState.candidateCount; ++j) {
    generatorState.candidates[j].placed = false;
    markWordUsed(generatorState.candidates[j].wordIndex, true);
  }
}

// The size, the empty-cell target and the rules of the request, in the grid being made.
void takeRequest(const PuzzleRequest& request) {
  PuzzleRecord& grid = generatorState.PuzzleGrid;
  grid.cellCount = static_cast<std::int16_t>(request.rows * request.columns);
  grid.emptyCellTarget = emptyCellTargetFor(grid.cellCount, request.emptyCellPercentage);
  grid.alphabet = storageState.SubjectCatalogue[request.subject].alphabet;
  // A run's puzzles mostly share their rules; the words to avoid are copied only when they change.
  if (!(grid.rules == request.rules)) grid.rules = request.rules;
}

// Whether a puzzle was made, and whether a word-file operation was given up.
struct Outcome {
  bool made = false;
  bool fileSkipped = false;
};

Outcome generateFromLoadedWords(const PuzzleRequest& request) {
  countLoadedWords();
  if (!checkEnoughLetters()) return {};
  generatorState.PuzzleGrid.rows = request.rows;
  generatorState.PuzzleGrid.columns = request.columns;
  chooseCandidates();
  sortCandidates();
  FileOutcome last;
  for (int remake = 0;; ++remake) {
    placeCandidates();
    last = releaseUnplacedWords();
    generatorState.PuzzleGrid.puzzleSubjectDescription =
        storageState.SubjectCatalogue[request.subject].description;
    if (const std::optional<FileOutcome> filled = fillFreeCells()) last = *filled;
    if (gridFilled() || last.fileSkipped) break;
    // A subject of one-letter words could leave no letter for a cell however often it is made.
    if (remake == maxRemakes) {
      fillLeftCellsPlainly();
      break;
    }
    takeCandidatesAgain();
  }
  sortHiddenWords();
  return {true, last.fileSkipped};
}

}  // namespace

// The words are read again, under the lock, when another run changed them since they were
// picked.
Generation generatePuzzle(const PuzzleRequest& request) {
  takeRequest(request);
  GeneratorHooks& hooks = installedGeneratorHooks();
  Outcome outcome{false, true};
  if (hooks.holdFiles() && !hooks.loadWords(request.subject).fileSkipped) {
    outcome = generateFromLoadedWords(request);
  }
  hooks.releaseFiles();
  if (!outcome.made) return {false, outcome.fileSkipped, {}};
  return {true, outcome.fileSkipped, generatorState.PuzzleGrid};
}
