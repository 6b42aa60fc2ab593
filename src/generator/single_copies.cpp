#include "generator/single_copies.h"

#include "generator/directions.h"
#include "generator/generator_state.h"
#include "generator/puzzle.h"

namespace {

// The letter a reader sees in the cell: filler letters in capitals, a message blank a blank; 0
// for a free cell.
char letterAt(int cell) {
  const std::int16_t value = generatorState.PuzzleGrid.cells[cell];
  if (value == freeCell) return 0;
  if (value == fillerOf(' ')) return ' ';
  return shownLetter(value);
}

struct Place {
  int firstCell;
  int step;
  int length;
  int lastCell() const { return firstCell + (length - 1) * step; }
};

bool samePlace(const Place& a, const Place& b) {
  if (a.length != b.length) return false;
  return (a.firstCell == b.firstCell && a.step == b.step) ||
         (a.firstCell == b.lastCell() && a.step == -b.step);
}

Place placeOf(const HiddenWord& word) {
  return {word.firstCell, word.step, static_cast<int>(word.text.size())};
}

// Whether the text reads from column x, row y (from 0) in the direction.
bool readsAt(std::string_view text, int x, int y, int direction) {
  const GridStep move = gridSteps[direction];
  const int length = static_cast<int>(text.size());
  const int lastX = x + (length - 1) * move.columns, lastY = y + (length - 1) * move.rows;
  if (x < 0 || y < 0 || x >= generatorState.PuzzleGrid.columns ||
      y >= generatorState.PuzzleGrid.rows)
    return false;
  if (lastX < 0 || lastY < 0 || lastX >= generatorState.PuzzleGrid.columns ||
      lastY >= generatorState.PuzzleGrid.rows)
    return false;
  for (int k = 0; k < length; ++k) {
    const int cell =
        (y + k * move.rows) * generatorState.PuzzleGrid.columns + x + k * move.columns + 1;
    if (letterAt(cell) != text[static_cast<std::size_t>(k)]) return false;
  }
  return true;
}

// Whether the cell at column x, row y (from 0) holds the letter; false off the grid.
bool holdsLetter(int x, int y, char letter) {
  const PuzzleRecord& grid = generatorState.PuzzleGrid;
  if (x < 0 || y < 0 || x >= grid.columns || y >= grid.rows) return false;
  return letterAt(y * grid.columns + x + 1) == letter;
}

// Whether the text can be read with its letter k on the cell elsewhere than at `own`. A
// neighbour of the cell rules most directions out before the whole text is read.
bool readsElsewhereThrough(std::string_view text, const Place& own, int cell, int k) {
  const int x = (cell - 1) % generatorState.PuzzleGrid.columns,
            y = (cell - 1) / generatorState.PuzzleGrid.columns;
  const auto next = static_cast<std::size_t>(k + 1 < static_cast<int>(text.size()) ? k + 1 : k - 1);
  const int side = k + 1 < static_cast<int>(text.size()) ? 1 : -1;
  for (int direction = 1; direction <= directionCount; ++direction) {
    const GridStep move = gridSteps[direction];
    if (text.size() > 1 && !holdsLetter(x + side * move.columns, y + side * move.rows, text[next]))
      continue;
    const int startX = x - k * move.columns, startY = y - k * move.rows;
    if (!readsAt(text, startX, startY, direction)) continue;
    const Place found{startY * generatorState.PuzzleGrid.columns + startX + 1,
                      cellStep(direction, generatorState.PuzzleGrid.columns),
                      static_cast<int>(text.size())};
    if (!samePlace(found, own)) return true;
  }
  return false;
}

bool readsElsewhere(std::string_view text, const Place& own) {
  if (text.empty()) return false;
  for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell) {
    if (letterAt(cell) == text[0] && readsElsewhereThrough(text, own, cell, 0)) return true;
  }
  return false;
}

bool holdsCell(const Place& place, int cell) {
  for (int k = 0; k < place.length; ++k) {
    if (place.firstCell + k * place.step == cell) return true;
  }
  return false;
}

// Every cell of `inner` is one of `outer`.
bool liesInside(const Place& inner, const Place& outer) {
  for (int k = 0; k < inner.length; ++k) {
    if (!holdsCell(outer, inner.firstCell + k * inner.step)) return false;
  }
  return true;
}

}  // namespace

bool copyThrough(int cell) {
  const char letter = letterAt(cell);
  for (int h = 1; h <= generatorState.PuzzleGrid.hiddenWordCount; ++h) {
    const HiddenWord& word = generatorState.PuzzleGrid.hiddenWords[h];
    const std::string_view text = word.text.view();
    for (int k = 0; k < static_cast<int>(text.size()); ++k) {
      if (text[static_cast<std::size_t>(k)] == letter &&
          readsElsewhereThrough(text, placeOf(word), cell, k))
        return true;
    }
  }
  return false;
}

bool placementKeepsEachWordOnce(std::string_view text, int firstCell, int step,
                                std::span<const int> newCells) {
  const Place own{firstCell, step, static_cast<int>(text.size())};
  for (const int cell : newCells) {
    if (copyThrough(cell)) return false;
  }
  if (readsElsewhere(text, own)) return false;
  for (int h = 1; h <= generatorState.PuzzleGrid.hiddenWordCount; ++h) {
    const Place other = placeOf(generatorState.PuzzleGrid.hiddenWords[h]);
    if (liesInside(own, other) || liesInside(other, own)) return false;
  }
  return true;
}
