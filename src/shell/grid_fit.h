#pragma once
// A grid that a subject's letters fill, for a subject too short for the grid asked: the largest of
// the same shape, by the letter check that every generation makes.

#include <optional>

#include "generator/directions.h"
#include "shell/command_line.h"

// The letters of candidate words that a printer puzzle of that size asks for, with the settings'
// empty cells.
int lettersNeededFor(GridSize size);
// The largest grid no larger than `asked` whose rows and columns keep its ratio (the longer side
// one less at each step, the other in proportion, rounded down), within the printer puzzle's
// limits, that `letters` fill; none when not even the smallest of them.
std::optional<GridSize> largestFilledGrid(GridSize asked, int letters);
// The longest line of the grid that a word may run along in the directions allowed: a row, a
// column, or a diagonal, which is as long as the shorter side.
int longestLine(GridSize size, DirectionSet directions);
