#include "generator/placement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "generator/avoided_words.h"
#include "generator/cell_bits.h"
#include "generator/directions.h"
#include "generator/generator_hooks.h"
#include "generator/generator_state.h"
#include "generator/placement_sets.h"
#include "generator/puzzle.h"
#include "generator/random_draws.h"
#include "generator/single_copies.h"

namespace {

PlacementSets& sets() { return generatorState.placement; }

const CellBits& fitsFor(std::uint8_t code) {
  CellBits& fits = sets().fitCells[code];
  if (sets().fitsMadeAt[code] != sets().gridChanges) {
    unite(fits, sets().freeCells, sets().letterCells[code], sets().gridWords);
    sets().fitsMadeAt[code] = sets().gridChanges;
  }
  return fits;
}

// A code's sets are empty until a word with it is tried.
void meet(std::uint8_t code) {
  if (sets().codeMet[code]) return;
  sets().codeMet[code] = true;
  sets().codesMet[static_cast<std::size_t>(sets().metCount++)] = code;
}

// One word being placed: its letters as cell values and where its scan began, with that cell's
// column (from 1).
struct WordScan {
  std::array<std::int16_t, 19> letters{};
  int length = 0;
  int startCell = 0;
  int startColumn = 0;
  // With each word found once, what the check keeps of the word from its first try on.
  WordCopies copies;
};

// Which way the last letter's column lies: +1 to the right, -1 to the left, 0 the same column.
int columnDrift(int direction) { return gridSteps[direction].columns; }

// Nine times in ten a diagonal, each of the eight equally likely within its kind.
int drawAmongAll() {
  int direction = drawIndex(directionCount);
  if (direction % 2 == 1 && drawBelow(10) >= 2) {
    do {
      direction = drawBelow(7) + 2;
    } while (direction % 2 == 1);
  }
  return direction;
}

// One of the set, each equally likely.
int drawAmong(DirectionSet set) {
  int left = drawBelow(std::popcount(set));
  for (int direction = 1;; ++direction) {
    if (allows(set, direction) && left-- == 0) return direction;
  }
}

// The draws of all eight stay as they always were; a narrower set keeps the same odds between
// the diagonals and the straight directions where it holds both.
int drawStartDirection(DirectionSet allowed) {
  if (allowed == allDirections) return drawAmongAll();
  const DirectionSet diagonals = allowed & diagonalDirections;
  const DirectionSet straight = allowed & straightDirections;
  if (diagonals == 0 || straight == 0) return drawAmong(allowed);
  return drawAmong(drawBelow(10) == 0 ? straight : diagonals);
}

int nextAllowedDirection(int direction, DirectionSet allowed) {
  do {
    direction = direction % directionCount + 1;
  } while (!allows(allowed, direction));
  return direction;
}

const CellBits& rowStarts(int length, int drift) {
  if (drift == 0) return sets().gridCells;
  RowStarts& starts = drift > 0 ? sets().rightwardStarts : sets().leftwardStarts;
  CellBits& set = starts.sets[length];
  if (!starts.ready[length]) {
    set.clearWords(sets().gridWords);
    const int columns = generatorState.PuzzleGrid.columns;
    const int firstColumn = drift > 0 ? 1 : length;
    const int lastColumn = drift > 0 ? columns - length + 1 : columns;
    for (int rowStart = 0;
         rowStart < generatorState.PuzzleGrid.cellCount && firstColumn <= lastColumn;
         rowStart += columns) {
      set.add(rowStart + firstColumn, rowStart + lastColumn);
    }
    starts.ready[length] = true;
  }
  return set;
}

// Whether the letters agree with their cells: each cell free or holding that letter.
bool lettersAgree(const WordScan& word, int cell, int step) {
  for (int k = 0; k < word.length; ++k) {
    const std::int16_t value = generatorState.PuzzleGrid.cells[cell + k * step];
    if (value != freeCell && value != word.letters[k]) return false;
  }
  return true;
}

bool lastLetterInGrid(const WordScan& word, int cell, int step) {
  const int last = cell + (word.length - 1) * step;
  return last >= 1 && last <= generatorState.PuzzleGrid.cellCount;
}

// Whether the word fits with its first letter on its start cell, whatever that cell holds.
bool fitsAtStart(const WordScan& word, int direction, int step) {
  if (!lastLetterInGrid(word, word.startCell, step)) return false;
  // Only the edge the word runs towards limits it (an empty word ends one column back).
  const int drift = columnDrift(direction);
  const int lastColumn = word.startColumn + drift * (word.length - 1);
  if ((drift > 0 && lastColumn > generatorState.PuzzleGrid.columns) ||
      (drift < 0 && lastColumn < 1))
    return false;
  return lettersAgree(word, word.startCell, step);
}

// The start cells whose last letter lies in the grid; empty when `lowest` > `highest`.
struct StartRange {
  int lowest, highest;
};

StartRange startRange(const WordScan& word, int step) {
  const int reach = (word.length - 1) * step;
  return {std::max(1, 1 - reach), std::min<int>(generatorState.PuzzleGrid.cellCount,
                                                generatorState.PuzzleGrid.cellCount - reach)};
}

// Sets `starts` to the free cells of `range` (and a few around it) from which the word stays in
// its row and whose further letters land on free cells or equal letters: every cell at once, two
// letters at a time from the last (the far cells rule out most). False when no cell is left.
bool findFreeStarts(const WordScan& word, int direction, int step, StartRange range,
                    CellBits& starts) {
  const CellBits& inRow = rowStarts(word.length, columnDrift(direction));
  std::uint64_t* set = starts.from(0);
  const int first = range.lowest / 64, last = range.highest / 64;
  if (word.length <= 1) {
    const ShiftedCells anywhere(sets().gridCells, 0);
    return startWhereBothHold(set, first, last, sets().freeCells, inRow, anywhere, anywhere);
  }
  // Letter k, down to letter 1 again, which changes nothing.
  const auto letter = [&](int k) {
    k = std::max(k, 1);
    return ShiftedCells(fitsFor(static_cast<std::uint8_t>(word.letters[k])), k * step);
  };
  const int lastLetter = word.length - 1;
  if (!startWhereBothHold(set, first, last, sets().freeCells, inRow, letter(lastLetter),
                          letter(lastLetter - 1)))
    return false;
  for (int k = lastLetter - 2; k >= 1; k -= 2) {
    if (!keepWhereBothHold(set, first, last, letter(k), letter(k - 1))) return false;
  }
  return true;
}

// The cells of a word that were free before it was written there for the look.
struct NewCells {
  std::array<int, 19> cells{};
  int count = 0;
  std::span<const int> view() const {
    return std::span(cells).first(static_cast<std::size_t>(count));
  }
};

bool spellsNoAvoidedWord(const NewCells& newCells, const CellRun& placing) {
  return std::ranges::none_of(newCells.view(),
                              [&](int cell) { return avoidedWordThrough(cell, placing); });
}

// Whether the hiding rules take the word where it fits at `cell`: with each word found once or
// words to avoid, the word is written there for the look and taken off again.
bool rulesTake(std::string_view text, WordScan& word, int cell, int step) {
  const HidingRules& rules = generatorState.PuzzleGrid.rules;
  if (!rules.eachWordOnce && puzzleAvoidedWords().empty()) return true;
  if (rules.eachWordOnce && !word.copies.ready)
    prepareWordCopies(word.copies, text.substr(0, static_cast<std::size_t>(word.length)), sets());
  NewCells newCells;
  for (int k = 0; k < word.length; ++k) {
    std::int16_t& value = generatorState.PuzzleGrid.cells[cell + k * step];
    if (value == freeCell)
      newCells.cells[static_cast<std::size_t>(newCells.count++)] = cell + k * step;
    value = word.letters[k];
  }
  const bool taken = (!rules.eachWordOnce ||
                      placementKeepsEachWordOnce(word.copies, cell, step, newCells.view())) &&
                     spellsNoAvoidedWord(newCells, {cell, step, word.length});
  for (const int free : newCells.view()) generatorState.PuzzleGrid.cells[free] = freeCell;
  return taken;
}

// The first start cell from `from` to `to` that fits and that the rules take; 0 when none.
int firstTaken(std::string_view text, WordScan& word, const CellBits& starts, int from, int to,
               int step) {
  for (int cell = starts.firstBetween(from, to); cell != 0;
       cell = starts.firstBetween(cell + 1, to)) {
    if (rulesTake(text, word, cell, step)) return cell;
  }
  return 0;
}

// Whether a word of `length` letters has room in the grid in the direction: no longer than a row
// where it runs along the rows, nor than a column where it runs up or down.
bool roomFor(int length, int direction) {
  const int columns = generatorState.PuzzleGrid.columns;
  const int rows = generatorState.PuzzleGrid.cellCount / columns;
  return (gridSteps[direction].columns == 0 || length <= columns) &&
         (gridSteps[direction].rows == 0 || length <= rows);
}

// One pass in one direction, in the order of the scan: the start cell itself (except in the first
// direction), then every free cell after it, wrapping round to the one before it. 0 when none.
int scanDirection(std::string_view text, WordScan& word, int direction, bool firstDirection) {
  if (!roomFor(word.length, direction)) return 0;
  const int step = directionStep(direction);
  // A taken start cell is tried letter by letter; a free one is among the free starts below.
  const bool startFree = generatorState.PuzzleGrid.cells[word.startCell] == freeCell;
  if (!firstDirection && !startFree && fitsAtStart(word, direction, step) &&
      rulesTake(text, word, word.startCell, step))
    return word.startCell;
  const StartRange range = startRange(word, step);
  CellBits& starts = sets().scanStarts;
  if (range.lowest > range.highest || !findFreeStarts(word, direction, step, range, starts))
    return 0;
  // Only the range's cells of the set are made for this scan.
  if (!firstDirection && startFree && word.startCell >= range.lowest &&
      word.startCell <= range.highest && starts.has(word.startCell) &&
      rulesTake(text, word, word.startCell, step))
    return word.startCell;
  if (const int cell = firstTaken(text, word, starts, std::max(word.startCell + 1, range.lowest),
                                  range.highest, step))
    return cell;
  return firstTaken(text, word, starts, range.lowest, std::min(word.startCell - 1, range.highest),
                    step);
}

void writeWord(std::string_view text, const WordScan& word, int cell, int step) {
  for (int k = 0; k < word.length; ++k) {
    const int index = cell + k * step;
    if (generatorState.PuzzleGrid.cells[index] == freeCell) {
      --generatorState.PuzzleGrid.freeCellCount;
      sets().freeCells.remove(index);
      const auto code = static_cast<std::size_t>(word.letters[k]);
      sets().letterCells[code].add(index);
    }
    generatorState.PuzzleGrid.cells[index] = word.letters[k];
  }
  ++sets().gridChanges;
  HiddenWord& slot =
      generatorState.PuzzleGrid.hiddenWords[++generatorState.PuzzleGrid.hiddenWordCount];
  slot.text = text;
  slot.firstCell = static_cast<std::int16_t>(cell);
  slot.lastCell = static_cast<std::int16_t>(cell + (word.length - 1) * step);
  slot.step = static_cast<std::int16_t>(step);
}

}  // namespace

int directionStep(int direction) { return cellStep(direction, generatorState.PuzzleGrid.columns); }

void emptyGrid() {
  // The slots after the count are empty already.
  for (int h = 1; h <= generatorState.PuzzleGrid.hiddenWordCount; ++h)
    generatorState.PuzzleGrid.hiddenWords[h] = HiddenWord{};
  generatorState.PuzzleGrid.hiddenWordCount = 0;
  generatorState.PuzzleGrid.freeCellCount = generatorState.PuzzleGrid.cellCount;
  for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell)
    generatorState.PuzzleGrid.cells[cell] = freeCell;
  // The sets that depend on the grid's size alone are kept from a grid of the same size.
  const bool sameSize = sets().madeForColumns == generatorState.PuzzleGrid.columns &&
                        sets().madeForCells == generatorState.PuzzleGrid.cellCount;
  if (!sameSize) {
    sets().gridCells.clear();
    sets().gridCells.add(1, generatorState.PuzzleGrid.cellCount);
    sets().rightwardStarts.ready.fill(false);
    sets().leftwardStarts.ready.fill(false);
    sets().madeForColumns = generatorState.PuzzleGrid.columns;
    sets().madeForCells = generatorState.PuzzleGrid.cellCount;
  }
  sets().freeCells = sets().gridCells;
  for (int c = 0; c < sets().metCount; ++c) {
    const std::uint8_t code = sets().codesMet[static_cast<std::size_t>(c)];
    sets().letterCells[code].clearWords(sets().gridWords);
    sets().fitCells[code].clearWords(sets().gridWords);
    sets().codeMet[code] = false;
  }
  sets().metCount = 0;
  sets().gridWords = generatorState.PuzzleGrid.cellCount / 64 / 2 * 2 + 2;
  ++sets().gridChanges;
}

void placeCandidates() {
  emptyGrid();
  installedGeneratorHooks().showPlacedWords(0);
  for (int j = 1; j <= generatorState.candidateCount; ++j) {
    if (!placeWord(generatorState.candidates[j].text)) continue;
    generatorState.candidates[j].placed = true;
    installedGeneratorHooks().showPlacedWords(generatorState.PuzzleGrid.hiddenWordCount);
  }
}

bool placeWord(std::string_view text) {
  WordScan word;
  word.length = static_cast<int>(std::min(text.size(), word.letters.size()));
  for (int k = 0; k < word.length; ++k) {
    const auto code = static_cast<unsigned char>(text[k]);
    word.letters[k] = code;
    meet(code);
  }
  word.startCell = drawIndex(generatorState.PuzzleGrid.cellCount);
  word.startColumn = (word.startCell - 1) % generatorState.PuzzleGrid.columns + 1;
  const DirectionSet allowed = generatorState.PuzzleGrid.rules.directions;
  const int startDirection = drawStartDirection(allowed);
  int direction = startDirection;
  do {
    if (const int cell = scanDirection(text, word, direction, direction == startDirection)) {
      writeWord(text, word, cell, directionStep(direction));
      return true;
    }
    direction = nextAllowedDirection(direction, allowed);
  } while (direction != startDirection);
  return false;
}
