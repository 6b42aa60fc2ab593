#pragma once
// The placement scan's working sets of cells, kept from one word to the next and from one
// generation to the next so that a new grid clears only what the last one used.

#include <array>
#include <cstdint>

#include "generator/cell_bits.h"

// For each word length, the cells from which a word stays inside its row going right or left.
struct RowStarts {
  std::array<CellBits, 20> sets;
  std::array<bool, 20> ready{};
  friend bool operator==(const RowStarts&, const RowStarts&) = default;
};

struct PlacementSets {
  // The grid as sets of cells, kept in step with PuzzleGrid.cells: the free cells, and for every
  // character code the cells that hold it.
  CellBits freeCells;
  CellBits gridCells;
  std::array<CellBits, 256> letterCells;
  // The words that hold the grid's cells, rounded up to whole pairs: the only words of the sets
  // below and of the row starts that are ever set.
  int gridWords = 0;
  // The codes of the words tried since the grid was emptied.
  std::array<bool, 256> codeMet{};
  std::array<std::uint8_t, 256> codesMet{};
  int metCount = 0;
  // For the codes met, the cells a letter of that code may lie on (the free cells and those that
  // hold it): made when a word needs them and the grid has changed since.
  std::array<CellBits, 256> fitCells;
  std::array<std::uint64_t, 256> fitsMadeAt{};
  std::uint64_t gridChanges = 0;  // every emptying and every word written
  RowStarts rightwardStarts, leftwardStarts;
  // The grid size that gridCells and the row starts were made for.
  std::int16_t madeForColumns = 0;
  std::int16_t madeForCells = 0;
  // The start cells found by the last scan of one direction.
  CellBits scanStarts;
  friend bool operator==(const PlacementSets&, const PlacementSets&) = default;
};
