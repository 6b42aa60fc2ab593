#include "generator/placement.h"

#include <charconv>

#include "generator/cell_bits.h"
#include "generator/puzzle.h"
#include "generator/random_draws.h"
#include "platform/text_screen.h"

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
    for (int rowStart = 0; rowStart < PuzzleGrid.cellCount && firstColumn <= lastColumn; rowStart += columns) {
      set.add(rowStart + firstColumn, rowStart + lastColumn);
    }
    starts.ready[length] = true;
  }
  return set;
}

// Whether the word fits with its first letter on `cell`, whatever that cell holds.
bool fitsAt(const WordScan& word, int cell, int direction) {
  const int step = directionStep(direction);
  const int last = cell + (word.length - 1) * step;
  if (last < 1 || last > PuzzleGrid.cellCount) return false;
  const int column = (cell - 1) % PuzzleGrid.columns + 1;
  const int lastColumn = column + columnDrift(direction) * (word.length - 1);
  if (lastColumn < 1 || lastColumn > PuzzleGrid.columns) return false;
  for (int k = 0; k < word.length; ++k) {
    const std::int16_t value = PuzzleGrid.cells[cell + k * step];
    if (value != freeCell && value != word.letters[k]) return false;
  }
  return true;
}

// Narrows [first, last] to the words of the set that are not zero.
bool trim(const std::uint64_t* set, int& first, int& last) {
  while (first <= last && set[first] == 0) ++first;
  while (last >= first && set[last] == 0) --last;
  return first <= last;
}

// Every free cell from which the word fits in this direction, tested all at once: a start cell
// stays when the cell of each further letter is free or holds that letter.
void fittingFreeStarts(const WordScan& word, int direction, CellBits& starts) {
  const CellBits& inRow = rowStarts(word.length, columnDrift(direction));
  std::uint64_t* set = starts.from(0);
  int first = 0, last = PuzzleGrid.cellCount / 64;
  for (int i = first; i <= last; ++i) set[i] = freeCells[i] & inRow[i];
  const int step = directionStep(direction);
  for (int k = 1; k < word.length && trim(set, first, last); ++k) {
    keepWhereEitherHolds(set, first, last, freeCells, letterCells[static_cast<std::size_t>(word.letters[k])], k * step);
  }
}

// One pass in one direction, in the order of the scan: the start cell itself (except in the first
// direction), then every free cell after it, wrapping round to the one before it. 0 when none.
int scanDirection(const WordScan& word, int direction, bool firstDirection) {
  if (!firstDirection && fitsAt(word, word.startCell, direction)) return word.startCell;
  static CellBits starts;
  fittingFreeStarts(word, direction, starts);
  if (const int cell = starts.firstBetween(word.startCell + 1, PuzzleGrid.cellCount)) return cell;
  return starts.firstBetween(1, word.startCell - 1);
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

void writeCount(int count) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
  platform::gotoXY(38, 2);
  platform::writeText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace

int directionStep(int direction) {
  const int columns = PuzzleGrid.columns;
  const int steps[9] = {0, 1, columns + 1, columns, columns - 1, -1, -(columns + 1), -columns, 1 - columns};
  return steps[direction];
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
