#include "generator/placement.h"

#include <algorithm>

#include "generator/cell_bits.h"
#include "generator/generator_hooks.h"
#include "generator/puzzle.h"
#include "generator/random_draws.h"

namespace {

// The grid as sets of cells, kept in step with PuzzleGrid.cells: the free cells, and for every
// character code the cells that hold it.
CellBits freeCells;
CellBits gridCells;
std::array<CellBits, 256> letterCells;
std::array<bool, 256> letterInGrid{};

// For each word length, the cells from which a word stays inside its row going right or left.
struct RowStarts {
  std::array<CellBits, 20> sets;
  std::array<bool, 20> ready{};
};
RowStarts rightwardStarts, leftwardStarts;

// One word being placed: its letters as cell values and where its scan began.
struct WordScan {
  std::array<std::int16_t, 19> letters{};
  int length = 0;
  int startCell = 0;
};

// Which way the last letter's column lies: +1 to the right, -1 to the left, 0 the same column.
int columnDrift(int direction) {
  static constexpr int drift[9] = {0, 1, 1, 0, -1, -1, -1, 0, 1};
  return drift[direction];
}

int drawStartDirection() {
  int direction = drawIndex(8);
  if (direction % 2 == 1 && drawBelow(10) >= 2) {
    do {
      direction = drawBelow(7) + 2;
    } while (direction % 2 == 1);
  }
  return direction;
}

const CellBits& rowStarts(int length, int drift) {
  if (drift == 0) return gridCells;
  RowStarts& starts = drift > 0 ? rightwardStarts : leftwardStarts;
  CellBits& set = starts.sets[length];
  if (!starts.ready[length]) {
    set.clear();
    const int columns = PuzzleGrid.columns;
    const int firstColumn = drift > 0 ? 1 : length;
    const int lastColumn = drift > 0 ? columns - length + 1 : columns;
    for (int rowStart = 0; rowStart < PuzzleGrid.cellCount && firstColumn <= lastColumn;
         rowStart += columns) {
      set.add(rowStart + firstColumn, rowStart + lastColumn);
    }
    starts.ready[length] = true;
  }
  return set;
}

// Whether letters `from` to `to` - 1 agree with their cells: each cell free or holding that
// letter.
bool lettersAgree(const WordScan& word, int cell, int step, int from, int to) {
  for (int k = from; k < to; ++k) {
    const std::int16_t value = PuzzleGrid.cells[cell + k * step];
    if (value != freeCell && value != word.letters[k]) return false;
  }
  return true;
}

bool lastLetterInGrid(const WordScan& word, int cell, int step) {
  const int last = cell + (word.length - 1) * step;
  return last >= 1 && last <= PuzzleGrid.cellCount;
}

// Whether the word fits with its first letter on `cell`, whatever that cell holds.
bool fitsAt(const WordScan& word, int cell, int direction, int step) {
  if (!lastLetterInGrid(word, cell, step)) return false;
  // Only the edge the word runs towards limits it (an empty word ends one column back).
  const int drift = columnDrift(direction);
  const int lastColumn = (cell - 1) % PuzzleGrid.columns + 1 + drift * (word.length - 1);
  if ((drift > 0 && lastColumn > PuzzleGrid.columns) || (drift < 0 && lastColumn < 1)) return false;
  return lettersAgree(word, cell, step, 0, word.length);
}

// Narrows [first, last] to the words of the set that are not zero.
bool trim(const std::uint64_t* set, int& first, int& last) {
  while (first <= last && set[first] == 0) ++first;
  while (last >= first && set[last] == 0) --last;
  return first <= last;
}

// When the start cells left lie in so few words of the set, testing them one by one costs less
// than another pass.
constexpr int fewStarts = 8;

// Narrows `starts` to the free cells from which the word stays in its row and whose further
// letters land on free cells or equal letters: every cell at once, letter by letter from the last
// (the far cells rule out most), until few cells are left. Returns how many letters from the
// front are still to be tested one cell at a time.
int narrowFreeStarts(const WordScan& word, int direction, int step, CellBits& starts) {
  const CellBits& inRow = rowStarts(word.length, columnDrift(direction));
  std::uint64_t* set = starts.from(0);
  int first = 0, last = PuzzleGrid.cellCount / 64;
  for (int i = first; i <= last; ++i) set[i] = freeCells[i] & inRow[i];
  int untested = word.length;
  for (int wordsLeft = fewStarts + 1;
       untested > 1 && wordsLeft > fewStarts && trim(set, first, last);) {
    --untested;
    const CellBits& letter = letterCells[static_cast<std::size_t>(word.letters[untested])];
    wordsLeft = keepWhereEitherHolds(set, first, last, freeCells, letter, untested * step);
  }
  return untested;
}

// The first start cell from `from` to `to` whose last letter lies in the grid and whose untested
// letters agree too, or 0.
int firstFit(const WordScan& word, int step, const CellBits& starts, int untested, int from,
             int to) {
  for (int cell = starts.firstBetween(from, to); cell != 0;
       cell = starts.firstBetween(cell + 1, to)) {
    if (lastLetterInGrid(word, cell, step) && lettersAgree(word, cell, step, 1, untested))
      return cell;
  }
  return 0;
}

// One pass in one direction, in the order of the scan: the start cell itself (except in the first
// direction), then every free cell after it, wrapping round to the one before it. 0 when none.
int scanDirection(const WordScan& word, int direction, bool firstDirection) {
  const int step = directionStep(direction);
  if (!firstDirection && fitsAt(word, word.startCell, direction, step)) return word.startCell;
  static CellBits starts;
  const int untested = narrowFreeStarts(word, direction, step, starts);
  if (const int cell =
          firstFit(word, step, starts, untested, word.startCell + 1, PuzzleGrid.cellCount))
    return cell;
  return firstFit(word, step, starts, untested, 1, word.startCell - 1);
}

void writeWord(std::string_view text, const WordScan& word, int cell, int step) {
  for (int k = 0; k < word.length; ++k) {
    const int index = cell + k * step;
    if (PuzzleGrid.cells[index] == freeCell) {
      --PuzzleGrid.freeCellCount;
      freeCells.remove(index);
      const auto code = static_cast<std::size_t>(word.letters[k]);
      letterCells[code].add(index);
      letterInGrid[code] = true;
    }
    PuzzleGrid.cells[index] = word.letters[k];
  }
  HiddenWord& slot = PuzzleGrid.hiddenWords[++PuzzleGrid.hiddenWordCount];
  slot.text = text;
  slot.firstCell = static_cast<std::int16_t>(cell);
  slot.lastCell = static_cast<std::int16_t>(cell + (word.length - 1) * step);
  slot.step = static_cast<std::int16_t>(step);
}

}  // namespace

int directionStep(int direction) {
  const int columns = PuzzleGrid.columns;
  switch (direction) {
    case 1:
      return 1;
    case 2:
      return columns + 1;
    case 3:
      return columns;
    case 4:
      return columns - 1;
    case 5:
      return -1;
    case 6:
      return -(columns + 1);
    case 7:
      return -columns;
    default:
      return 1 - columns;
  }
}

void emptyGrid() {
  for (HiddenWord& slot : PuzzleGrid.hiddenWords) slot = HiddenWord{};
  PuzzleGrid.hiddenWordCount = 0;
  PuzzleGrid.freeCellCount = PuzzleGrid.cellCount;
  for (int cell = 1; cell <= PuzzleGrid.cellCount; ++cell) PuzzleGrid.cells[cell] = freeCell;
  gridCells.clear();
  gridCells.add(1, PuzzleGrid.cellCount);
  freeCells = gridCells;
  for (std::size_t code = 0; code < letterCells.size(); ++code) {
    if (letterInGrid[code]) letterCells[code].clear();
    letterInGrid[code] = false;
  }
  rightwardStarts.ready.fill(false);
  leftwardStarts.ready.fill(false);
}

void placeCandidates() {
  emptyGrid();
  generatorHooks.showPlacedWords(0);
  for (int j = 1; j <= candidateCount; ++j) {
    if (!placeWord(candidates[j].text)) continue;
    candidates[j].placed = true;
    generatorHooks.showPlacedWords(PuzzleGrid.hiddenWordCount);
  }
}

bool placeWord(std::string_view text) {
  WordScan word;
  word.length = static_cast<int>(std::min(text.size(), word.letters.size()));
  for (int k = 0; k < word.length; ++k) word.letters[k] = static_cast<unsigned char>(text[k]);
  word.startCell = drawIndex(PuzzleGrid.cellCount);
  const int startDirection = drawStartDirection();
  int direction = startDirection;
  do {
    if (const int cell = scanDirection(word, direction, direction == startDirection)) {
      writeWord(text, word, cell, directionStep(direction));
      return true;
    }
    direction = direction % 8 + 1;
  } while (direction != startDirection);
  return false;
}
