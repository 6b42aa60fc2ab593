#pragma once
// The eight directions of the grid, numbered as placement tries them: 1 to the right, then
// clockwise through down, to 8 up and to the right. A hidden word runs along one of them; the
// cursor of the screen puzzle moves along them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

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

// Directions a word may take, as bits 1 to 8.
using DirectionSet = std::uint16_t;
inline constexpr DirectionSet allDirections = 0x1FE;
// The even directions.
inline constexpr DirectionSet diagonalDirections = 0x154;
inline constexpr DirectionSet straightDirections = allDirections & ~diagonalDirections;

constexpr bool allows(DirectionSet set, int direction) { return (set >> direction & 1) != 0; }

inline constexpr const char* directionSetValues =
    "easy, medium, hard or compass names joined by commas (E, SE, S, SW, W, NW, N, NE)";

// easy, medium or hard, or compass names joined by commas (E,S,SE), in any case; none when the
// text names no direction or something else.
std::optional<DirectionSet> parseDirectionSet(std::string_view text);
