#include "generator/placement.h"

#include <algorithm>
#include <charconv>

#include "generator/cell_bits.h"
#include "generator/puzzle.h"
#include "generator/random_draws.h"
#include "platform/text_screen.h"

namespace {

// The grid as sets of cells, kept in step with PuzzleGrid.cells: the free cells, and for every
// character code of the words tried since the grid was emptied the cells a letter of that code
// may lie on (the free cells and those that hold it), with the number of cells that hold it.
CellBits freeCells;
CellBits gridCells;
std::array<CellBits, 256> fitCells;
std::array<int, 256> cellsHolding;
std::array<bool, 256> codeInUse{};
std::array<std::uint8_t, 256> codesInUse;
int codeCount = 0;

// For each word length, the cells from which a word stays inside its row going right or left.
struct RowStarts {
  std::array<CellBits, 20> sets;
  std::array<bool, 20> ready{};
};
RowStarts rightwardStarts, leftwardStarts;

// One word being placed: its letters as cell values, where its scan began, and its letters after
// the first, the scarcest in the grid first: the order in which they rule out most start cells.
struct WordScan {
  std::array<std::int16_t, 19> letters{};
  int length = 0;
  int startCell = 0;
  std::array<std::int8_t, 19> scarcestFirst{};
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

// The start cells whose last letter lies in the grid; empty when `lowest` > `highest`.
struct StartRange {
  int lowest, highest;
};

StartRange startRange(const WordScan& word, int step) {
  const int reach = (word.length - 1) * step;
  return {std::max(1, 1 - reach), std::min<int>(PuzzleGrid.cellCount, PuzzleGrid.cellCount - reach)};
}

// Sets `starts` to the free cells of `range` (and a few around it) from which the word stays in
// its row and whose further letters land on free cells or equal letters: every cell at once, two
// letters at a time. False when no cell is left.
bool findFreeStarts(const WordScan& word, int direction, int step, StartRange range,
                    CellBits& starts) {
  const CellBits& inRow = rowStarts(word.length, columnDrift(direction));
  std::uint64_t* set = starts.from(0);
  const int first = range.lowest / 64, last = range.highest / 64;
  const int further = word.length - 1;  // letters after the first
  if (further <= 0) {
    const ShiftedCells anywhere(gridCells, 0);
    return startWhereBothHold(set, first, last, freeCells, inRow, anywhere, anywhere);
  }
  // The j-th letter in order of scarcity; past the end the last one again, which changes nothing.
  const auto letter = [&](int j) {
    const int k = word.scarcestFirst[std::min(j, further - 1)];
    return ShiftedCells(fitCells[static_cast<std::size_t>(word.letters[k])], k * step);
  };
  if (!startWhereBothHold(set, first, last, freeCells, inRow, letter(0), letter(1))) return false;
  for (int j = 2; j < further; j += 2) {
    if (!keepWhereBothHold(set, first, last, letter(j), letter(j + 1))) return false;
  }
  return true;
}

// One pass in one direction, in the order of the scan: the start cell itself (except in the first
// direction), then every free cell after it, wrapping round to the one before it. 0 when none.
int scanDirection(const WordScan& word, int direction, bool firstDirection) {
  const int step = directionStep(direction);
  if (!firstDirection && fitsAt(word, word.startCell, direction, step)) return word.startCell;
  const StartRange range = startRange(word, step);
  static CellBits starts;
  if (range.lowest > range.highest || !findFreeStarts(word, direction, step, range, starts))
    return 0;
  if (const int cell = starts.firstBetween(std::max(word.startCell + 1, range.lowest), range.highest))
    return cell;
  return starts.firstBetween(range.lowest, std::min(word.startCell - 1, range.highest));
}

void writeWord(std::string_view text, const WordScan& word, int cell, int step) {
  for (int k = 0; k < word.length; ++k) {
    const int index = cell + k * step;
    if (PuzzleGrid.cells[index] == freeCell) {
      --PuzzleGrid.freeCellCount;
      freeCells.remove(index);
      for (int c = 0; c < codeCount; ++c) fitCells[codesInUse[c]].remove(index);
      const auto code = static_cast<std::size_t>(word.letters[k]);
      fitCells[code].add(index);
      ++cellsHolding[code];
    }
    PuzzleGrid.cells[index] = word.letters[k];
  }
  HiddenWord& slot = PuzzleGrid.hiddenWords[++PuzzleGrid.hiddenWordCount];
  slot.text = text;
  slot.firstCell = static_cast<std::int16_t>(cell);
  slot.lastCell = static_cast<std::int16_t>(cell + (word.length - 1) * step);
  slot.step = static_cast<std::int16_t>(step);
}

// No cell holds a code before a word with it has been tried.
void useCode(std::uint8_t code) {
  if (codeInUse[code]) return;
  codeInUse[code] = true;
  codesInUse[static_cast<std::size_t>(codeCount++)] = code;
  fitCells[code] = freeCells;
  cellsHolding[code] = 0;
}

void orderByScarcity(WordScan& word) {
  const auto holding = [&](int k) { return cellsHolding[static_cast<std::size_t>(word.letters[k])]; };
  for (int k = 1; k < word.length; ++k) {
    int j = k - 1;
    for (; j > 0 && holding(word.scarcestFirst[j - 1]) > holding(k); --j)
      word.scarcestFirst[j] = word.scarcestFirst[j - 1];
    word.scarcestFirst[j] = static_cast<std::int8_t>(k);
  }
}

void writeCount(int count) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
  platform::gotoXY(38, 2);
  platform::writeText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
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
  for (int c = 0; c < codeCount; ++c) codeInUse[codesInUse[c]] = false;
  codeCount = 0;
  rightwardStarts.ready.fill(false);
  leftwardStarts.ready.fill(false);
}

void placeCandidates() {
  emptyGrid();
  platform::gotoXY(5, 2);
  platform::writeText("Number of words in MAZELOGRAF = ");
  for (int j = 1; j <= candidateCount; ++j) {
    if (!placeWord(candidates[j].text)) continue;
    candidates[j].placed = true;
    writeCount(PuzzleGrid.hiddenWordCount);
  }
}

bool placeWord(std::string_view text) {
  WordScan word;
  word.length = static_cast<int>(std::min(text.size(), word.letters.size()));
  for (int k = 0; k < word.length; ++k) {
    const auto code = static_cast<unsigned char>(text[k]);
    word.letters[k] = code;
    useCode(code);
  }
  orderByScarcity(word);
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
