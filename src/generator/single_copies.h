#pragma once
// Whether each hidden word can be read in one place of the grid only: along any of the eight
// directions, a palindrome's two readings of the same cells being one place, and never inside
// another hidden word. Cells still free are read as no letter, so a copy counts only once every
// cell under it holds a letter.

#include <span>
#include <string_view>

#include "generator/placement_sets.h"

// True when a hidden word can be read through the cell somewhere else than where it is hidden.
// Looks only at the hidden words' letters whose neighbour in the word stands beside the cell.
bool copyThrough(int cell);
// The word's letters stand on its cells from `firstCell` on by `step` already, `newCells` are
// those of them that were free before, and `grid` holds the grid as sets of cells as it was before
// the word was written: true when every hidden word and this one can still be read in their own
// place only.
bool placementKeepsEachWordOnce(std::string_view text, int firstCell, int step,
                                std::span<const int> newCells, const PlacementSets& grid);
