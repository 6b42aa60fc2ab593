/*
 * Searches the puzzle grid in generatorState by brute force and compares what it finds with the
 * words recorded as hidden there. Each cell is turned into the character a reader sees, placesOf
 * collects the sorted cell sets that spell a text, and readingsOf sorts those places by whether a
 * hidden word covers them. The grid must be made before a call, as nothing is cached.
 */
#include "support/grid_search.h"

#include <algorithm>

#include "generator/generator_state.h"

namespace {

// What a reader sees in the cell: outside latin the byte of its letter, below the filler flag.
char seen(int cell) {
  const int value = generatorState.PuzzleGrid.cells[cell];
  if (generatorState.PuzzleGrid.alphabet != platform::latinAlphabet)
    return static_cast<char>(value % 256);
  // In the latin alphabet 64 stands for a blank, and codes from 97 up are brought down to
  // capitals: 97 becomes 65, A.
  if (value == 64) return ' ';
  return static_cast<char>(value >= 97 ? value - 32 : value);
}

}  // namespace

std::set<Cells> placesOf(const std::string& text) {
  const int rows = generatorState.PuzzleGrid.rows, columns = generatorState.PuzzleGrid.columns;
  const int length = static_cast<int>(text.size());
  std::set<Cells> places;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx == 0 && dy == 0) continue;
          Cells cells;
          for (int k = 0; k < length; ++k) {
            const int cx = x + k * dx, cy = y + k * dy;
            if (cx < 0 || cy < 0 || cx >= columns || cy >= rows) break;
            // Cells are numbered from 1, row by row: with 10 columns, x = 2 and y = 1 give cell
            // 13.
            const int cell = cy * columns + cx + 1;
            if (seen(cell) != text[static_cast<std::size_t>(k)]) break;
            cells.push_back(cell);
          }
          // A walk that left the grid or met a wrong letter stopped early and is too short.
          if (static_cast<int>(cells.size()) != length) continue;
          // Sorting makes a palindrome read from either end the same set, so it counts as one
          // place.
          std::sort(cells.begin(), cells.end());
          places.insert(cells);
        }
      }
    }
  }
  return places;
}

Cells ownCells(const HiddenWord& word) {
  Cells cells;
  for (int k = 0; k < static_cast<int>(word.text.size()); ++k)
    cells.push_back(word.firstCell + k * word.step);
  std::sort(cells.begin(), cells.end());
  return cells;
}

Readings readingsOf(const std::vector<std::string>& words) {
  std::vector<Cells> hidden;
  for (int h = 1; h <= generatorState.PuzzleGrid.hiddenWordCount; ++h)
    hidden.push_back(ownCells(generatorState.PuzzleGrid.hiddenWords[h]));
  Readings readings;
  for (const std::string& word : words) {
    for (const Cells& place : placesOf(word)) {
      // std::includes needs both ranges sorted, which placesOf and ownCells see to. A place that
      // spans two hidden words is not inside either.
      const bool inside = std::ranges::any_of(hidden, [&](const Cells& cells) {
        return std::includes(cells.begin(), cells.end(), place.begin(), place.end());
      });
      ++(inside ? readings.inside : readings.outside);
    }
  }
  return readings;
}
