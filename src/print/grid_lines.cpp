#include "print/grid_lines.h"

#include <algorithm>

#include "generator/puzzle.h"
#include "settings/settings.h"

namespace {

// Hidden-word letters are stored as capitals (a blank in a word as 32); filler letters, and the
// blank of a message word, 32 higher.
bool isHiddenWordCell(std::int16_t value) { return value == ' ' || (value >= 'A' && value <= 'Z'); }

bool shows(ShownCells shown, std::int16_t value) {
  switch (shown) {
    case ShownCells::hiddenWords:
      return isHiddenWordCell(value);
    case ShownCells::filler:
      return !isHiddenWordCell(value);
    case ShownCells::all:
      break;
  }
  return true;
}

std::string edge(int columns, FramePieceIndex left, FramePieceIndex right) {
  std::string line(static_cast<std::size_t>(gridMargin(columns)), ' ');
  line += settings.framePieces[left];
  for (int i = 0; i < 2 * columns + 1; ++i) line += settings.framePieces[horizontalPiece];
  return line + std::string(settings.framePieces[right]);
}

}  // namespace

int gridMargin(int columns) { return std::max(0, (settings.paperWidth - 2 * columns) / 2); }

int gridCharacterOf(int column, int columns) { return gridMargin(columns) + 2 * column; }

std::string gridTopEdge(int columns) { return edge(columns, topLeftPiece, topRightPiece); }

std::string gridBottomEdge(int columns) { return edge(columns, bottomLeftPiece, bottomRightPiece); }

std::string gridRow(const PuzzleRecord& puzzle, int row, ShownCells shown, bool framed) {
  const int columns = puzzle.columns;
  const std::string vertical = framed ? std::string(settings.framePieces[verticalPiece]) : " ";
  std::string line(static_cast<std::size_t>(gridMargin(columns)), ' ');
  line += vertical + " ";
  for (int c = 1; c <= columns; ++c) {
    const std::int16_t value = puzzle.cells[(row - 1) * columns + c];
    line += shows(shown, value) ? shownLetter(value) : ' ';
    line += ' ';
  }
  return line + vertical;
}
