#pragma once
// The eight directions of the grid, numbered as placement tries them: 1 to the right, then
// clockwise through down, to 8 up and to the right. A hidden word runs along one of them; the
// cursor of the screen puzzle moves along them.

#include <array>

namespace direction {
inline constexpr int right = 1, downRight = 2, down = 3, downLeft = 4, left = 5, upLeft = 6, up = 7,
                     upRight = 8;
}  // namespace direction
inline constexpr int directionCount = 8;

// How far one step in a direction moves: columns to the right, rows down.
struct GridStep {
  int columns = 0;
  int rows = 0;
};
inline constexpr std::array<GridStep, directionCount + 1> gridSteps = {
    {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

// The index difference between consecutive cells of a grid `columns` wide.
constexpr int cellStep(int direction, int columns) {
  return gridSteps[direction].rows * columns + gridSteps[direction].columns;
}
