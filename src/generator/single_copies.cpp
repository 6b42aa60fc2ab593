#include "generator/single_copies.h"

#include <algorithm>
#include <array>
#include <bit>

#include "generator/directions.h"
#include "generator/generator_state.h"
#include "generator/puzzle.h"

namespace {

// The letter a reader sees in the cell: filler letters in capitals, a message blank a blank; 0
// for a free cell.
char letterAt(int cell) {
  return readLetter(generatorState.PuzzleGrid.alphabet, generatorState.PuzzleGrid.cells[cell]);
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

// Whether the text can be read in the direction with its letter k on column x, row y (from 0),
// elsewhere than at `own`.
bool readsElsewhereAlong(std::string_view text, const Place& own, int x, int y, int k,
                         int direction) {
  const GridStep move = gridSteps[direction];
  const int startX = x - k * move.columns, startY = y - k * move.rows;
  if (!readsAt(text, startX, startY, direction)) return false;
  const Place found{startY * generatorState.PuzzleGrid.columns + startX + 1,
                    cellStep(direction, generatorState.PuzzleGrid.columns),
                    static_cast<int>(text.size())};
  return !samePlace(found, own);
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
    if (readsElsewhereAlong(text, own, x, y, k, direction)) return true;
  }
  return false;
}

CopyIndex& copies() { return generatorState.copies; }

int bucketOf(char letter, char before, char after) {
  const auto code = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)); };
  return static_cast<int>((code(letter) << 10 ^ code(before) << 5 ^ code(after)) %
                          CopyIndex::bucketCount);
}

void addEntry(const CopyIndex::Entry& entry) {
  CopyIndex& index = copies();
  const int bucket = bucketOf(entry.letter, entry.before, entry.after);
  CopyIndex::Entry& slot = index.entries[static_cast<std::size_t>(++index.entryCount)];
  slot = entry;
  slot.next = index.heads[static_cast<std::size_t>(bucket)];
  index.heads[static_cast<std::size_t>(bucket)] = static_cast<std::int16_t>(index.entryCount);
}

void indexWord(int h) {
  const std::string_view text = generatorState.PuzzleGrid.hiddenWords[h].text.view();
  const std::size_t length = text.size();
  if (length == 1) ++copies().oneLetterWords;
  for (std::size_t k = 0; k < length; ++k) {
    addEntry({text[k], k > 0 ? text[k - 1] : '\0', k + 1 < length ? text[k + 1] : '\0',
              static_cast<std::int8_t>(k), static_cast<std::int16_t>(h), 0});
  }
}

// The index of the hidden words as they are: the words added since the last check are indexed,
// and a table that lost words (a new grid) is indexed afresh.
void catchUpIndex() {
  CopyIndex& index = copies();
  const int count = generatorState.PuzzleGrid.hiddenWordCount;
  if (index.wordsIndexed > count) {
    index.heads.fill(0);
    index.entryCount = 0;
    index.oneLetterWords = 0;
    index.wordsIndexed = 0;
  }
  while (index.wordsIndexed < count) indexWord(++index.wordsIndexed);
}

// The letter beside column x, row y (from 0) `side` steps along the direction; 0 off the grid
// or on a free cell.
char letterBeside(int x, int y, int direction, int side) {
  const GridStep move = gridSteps[direction];
  const int nx = x + side * move.columns, ny = y + side * move.rows;
  const PuzzleRecord& grid = generatorState.PuzzleGrid;
  if (nx < 0 || ny < 0 || nx >= grid.columns || ny >= grid.rows) return 0;
  return letterAt(ny * grid.columns + nx + 1);
}

// Whether a hidden word with the letter between `before` and `after` (0: its first or last
// letter) reads through column x, row y in the direction elsewhere than its own place.
bool bucketReadsElsewhere(char letter, char before, char after, int x, int y, int direction) {
  const CopyIndex& index = copies();
  for (int e = index.heads[static_cast<std::size_t>(bucketOf(letter, before, after))]; e != 0;
       e = index.entries[static_cast<std::size_t>(e)].next) {
    const CopyIndex::Entry& entry = index.entries[static_cast<std::size_t>(e)];
    if (entry.letter != letter || entry.before != before || entry.after != after) continue;
    const HiddenWord& word = generatorState.PuzzleGrid.hiddenWords[entry.word];
    if (readsElsewhereAlong(word.text.view(), placeOf(word), x, y, entry.position, direction))
      return true;
  }
  return false;
}

// Whether every code tried on the grid reads as itself, so that the grid's letter sets tell
// where a reader sees each letter.
bool codesReadAsStored(const PlacementSets& grid) {
  for (int c = 0; c < grid.metCount; ++c) {
    const std::uint8_t code = grid.codesMet[static_cast<std::size_t>(c)];
    if (!readsAsStored(generatorState.PuzzleGrid.alphabet, code)) return false;
  }
  return true;
}

// Whether the text reads in the direction on cells that all held their letters before the word
// being tried was written, elsewhere than at `own`: every start at once from the grid's letter
// sets, then each start left read again.
bool readsOnOldCellsAlong(std::string_view text, const Place& own, const PlacementSets& grid,
                          int direction) {
  const int step = cellStep(direction, generatorState.PuzzleGrid.columns);
  const int last = static_cast<int>(text.size()) - 1;
  const auto letter = [&](int k) {
    k = std::min(k, last);
    return ShiftedCells(
        grid.letterCells[static_cast<unsigned char>(text[static_cast<std::size_t>(k)])], k * step);
  };
  const CellBits& first = grid.letterCells[static_cast<unsigned char>(text[0])];
  CellBits starts;
  if (!startWhereBothHold(starts.from(0), 0, grid.gridWords - 1, first, first, letter(1),
                          letter(2)))
    return false;
  for (int k = 3; k <= last; k += 2) {
    if (!keepWhereBothHold(starts.from(0), 0, grid.gridWords - 1, letter(k), letter(k + 1)))
      return false;
  }
  const int columns = generatorState.PuzzleGrid.columns;
  for (int w = 0; w <= generatorState.PuzzleGrid.cellCount / 64; ++w) {
    for (std::uint64_t bits = starts[w]; bits != 0; bits &= bits - 1) {
      const int cell = w * 64 + std::countr_zero(bits);
      if (readsElsewhereAlong(text, own, (cell - 1) % columns, (cell - 1) / columns, 0, direction))
        return true;
    }
  }
  return false;
}

// A copy of the text elsewhere either runs through one of the new cells or lies on cells that
// held their letters already.
bool readsElsewhere(std::string_view text, const Place& own, std::span<const int> newCells,
                    const PlacementSets& grid) {
  if (text.empty()) return false;
  for (const int cell : newCells) {
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (letterAt(cell) == text[k] && readsElsewhereThrough(text, own, cell, static_cast<int>(k)))
        return true;
    }
  }
  if (!codesReadAsStored(grid)) {
    for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell) {
      if (letterAt(cell) == text[0] && readsElsewhereThrough(text, own, cell, 0)) return true;
    }
    return false;
  }
  // Where every code reads as itself, a character that no code reads as is on no cell.
  for (const char c : text) {
    if (!readsAsStored(generatorState.PuzzleGrid.alphabet, static_cast<unsigned char>(c)))
      return false;
  }
  for (int direction = 1; direction <= directionCount; ++direction) {
    if (readsOnOldCellsAlong(text, own, grid, direction)) return true;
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
  if (inner.length > outer.length) return false;
  const int last = outer.lastCell();
  if (inner.firstCell < std::min(outer.firstCell, last) ||
      inner.firstCell > std::max(outer.firstCell, last))
    return false;
  for (int k = 0; k < inner.length; ++k) {
    if (!holdsCell(outer, inner.firstCell + k * inner.step)) return false;
  }
  return true;
}

}  // namespace

bool copyThrough(int cell) {
  const char letter = letterAt(cell);
  if (letter == 0) return false;
  catchUpIndex();
  const int x = (cell - 1) % generatorState.PuzzleGrid.columns,
            y = (cell - 1) / generatorState.PuzzleGrid.columns;
  // The letter one step along each direction; the one before the cell in a direction is the one
  // after it in the opposite direction.
  std::array<char, directionCount + 1> beside{};
  for (int direction = 1; direction <= directionCount; ++direction)
    beside[static_cast<std::size_t>(direction)] = letterBeside(x, y, direction, 1);
  for (int direction = 1; direction <= directionCount; ++direction) {
    const char after = beside[static_cast<std::size_t>(direction)];
    const char before = beside[static_cast<std::size_t>((direction + 3) % directionCount + 1)];
    // A copy with the cell's letter as its only, first, last or a middle letter.
    if ((copies().oneLetterWords != 0 && bucketReadsElsewhere(letter, 0, 0, x, y, direction)) ||
        (after != 0 && bucketReadsElsewhere(letter, 0, after, x, y, direction)) ||
        (before != 0 && bucketReadsElsewhere(letter, before, 0, x, y, direction)) ||
        (before != 0 && after != 0 && bucketReadsElsewhere(letter, before, after, x, y, direction)))
      return true;
  }
  return false;
}

bool placementKeepsEachWordOnce(std::string_view text, int firstCell, int step,
                                std::span<const int> newCells, const PlacementSets& grid) {
  const Place own{firstCell, step, static_cast<int>(text.size())};
  for (const int cell : newCells) {
    if (copyThrough(cell)) return false;
  }
  if (readsElsewhere(text, own, newCells, grid)) return false;
  // The hidden words lie on cells that were taken already: a word with a new cell lies inside
  // none of them, and only one no longer than the word's old cells can lie inside it.
  const int oldCells = own.length - static_cast<int>(newCells.size());
  for (int h = 1; h <= generatorState.PuzzleGrid.hiddenWordCount; ++h) {
    const Place other = placeOf(generatorState.PuzzleGrid.hiddenWords[h]);
    if ((newCells.empty() && liesInside(own, other)) ||
        (other.length <= oldCells && liesInside(other, own)))
      return false;
  }
  return true;
}
