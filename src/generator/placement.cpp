#include "generator/placement.h"

#include <charconv>

#include "generator/free_cells.h"
#include "generator/puzzle.h"
#include "generator/random_draws.h"
#include "platform/text_screen.h"

namespace {

FreeCellSet freeCells;
// The column of every cell of the grid being filled.
std::array<std::int16_t, maxCellCount + 1> columnOf;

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

// The first and last cells from which the word stays inside the grid in this direction.
struct StartRange {
  int firstCell, lastCell, firstColumn, lastColumn;
};

StartRange startRange(const WordScan& word, int direction) {
  const int reach = (word.length - 1) * directionStep(direction);
  StartRange range{1, PuzzleGrid.cellCount, 1, PuzzleGrid.columns};
  if (reach > 0) range.lastCell -= reach;
  if (reach < 0) range.firstCell -= reach;
  const int drift = columnDrift(direction);
  if (drift > 0) range.lastColumn -= word.length - 1;
  if (drift < 0) range.firstColumn += word.length - 1;
  return range;
}

bool lettersAgree(const WordScan& word, int cell, int step, int fromLetter) {
  for (int k = fromLetter; k < word.length; ++k) {
    const std::int16_t value = PuzzleGrid.cells[cell + k * step];
    if (value != freeCell && value != word.letters[k]) return false;
  }
  return true;
}

bool fitsAt(const WordScan& word, int cell, const StartRange& range, int step, int fromLetter) {
  if (cell < range.firstCell || cell > range.lastCell) return false;
  const int column = columnOf[cell];
  if (column < range.firstColumn || column > range.lastColumn) return false;
  return lettersAgree(word, cell, step, fromLetter);
}

// The first free cell from `from` to `to` where the word fits, or 0. A free cell always agrees
// with the first letter.
int firstFreeFit(const WordScan& word, int from, int to, const StartRange& range, int step) {
  if (from < range.firstCell) from = range.firstCell;
  if (to > range.lastCell) to = range.lastCell;
  for (int cell = freeCells.firstBetween(from, to); cell != 0;
       cell = freeCells.firstBetween(cell + 1, to)) {
    if (fitsAt(word, cell, range, step, 1)) return cell;
  }
  return 0;
}

// One pass in one direction, in the order of the scan: the start cell itself (except in the first
// direction), then every free cell after it, wrapping round to the one before it.
int scanDirection(const WordScan& word, int direction, bool firstDirection) {
  const StartRange range = startRange(word, direction);
  const int step = directionStep(direction);
  if (!firstDirection && fitsAt(word, word.startCell, range, step, 0)) return word.startCell;
  if (const int cell = firstFreeFit(word, word.startCell + 1, PuzzleGrid.cellCount, range, step))
    return cell;
  return firstFreeFit(word, 1, word.startCell - 1, range, step);
}

void writeWord(std::string_view text, const WordScan& word, int cell, int step) {
  for (int k = 0; k < word.length; ++k) {
    const int index = cell + k * step;
    if (PuzzleGrid.cells[index] == freeCell) {
      --PuzzleGrid.freeCellCount;
      freeCells.take(index);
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
  for (int cell = 1; cell <= PuzzleGrid.cellCount; ++cell) {
    PuzzleGrid.cells[cell] = freeCell;
    columnOf[cell] = static_cast<std::int16_t>((cell - 1) % PuzzleGrid.columns + 1);
  }
  freeCells.reset(PuzzleGrid.cellCount);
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
    const int step = directionStep(direction);
    if (const int cell = scanDirection(word, direction, direction == startDirection)) {
      writeWord(text, word, cell, step);
      return true;
    }
    direction = direction % 8 + 1;
  } while (direction != startDirection);
  return false;
}
