/*
 * Shrinks the shape asked one step at a time until the letters suffice, each step checked with the
 * empty cell percentage held in the settings. The line measure below stands apart from that
 * search.
 */
#include "shell/grid_fit.h"

#include <algorithm>

#include "generator/generate.h"
#include "generator/puzzle.h"
#include "settings/settings.h"

int lettersNeededFor(GridSize size) {
  const int cells = size.rows * size.columns;
  return lettersNeeded(cells, emptyCellTargetFor(cells, settings.emptyCellPercentage));
}

std::optional<GridSize> largestFilledGrid(GridSize asked, int letters) {
  const PuzzleSizeLimits limits{};
  const bool rowsLonger = asked.rows >= asked.columns;
  const int longer = std::max(asked.rows, asked.columns);
  const int shorter = std::min(asked.rows, asked.columns);
  for (int side = longer; side >= 1; --side) {
    // Multiplying before dividing keeps the ratio: for 20x15 asked, side 19 gives 19 * 15 / 20 =
    // 14.
    const int other = side * shorter / longer;
    const GridSize size = rowsLonger ? GridSize{side, other} : GridSize{other, side};
    // Both sides only shrink from here, so no later size could meet the limits either.
    if (size.rows < limits.printerMinRows || size.columns < limits.printerMinColumns) break;
    if (letters >= lettersNeededFor(size)) return size;
  }
  return std::nullopt;
}

int longestLine(GridSize size, DirectionSet directions) {
  int longest = 0;
  for (int d = 1; d <= directionCount; ++d) {
    if (!allows(directions, d)) continue;
    const GridStep step = gridSteps[d];
    const int line = step.rows == 0      ? size.columns
                     : step.columns == 0 ? size.rows
                                         : std::min(size.rows, size.columns);
    longest = std::max(longest, line);
  }
  return longest;
}
