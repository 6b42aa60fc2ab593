#include "print/grid_lines.h"

#include <algorithm>

#include "generator/puzzle.h"
#include "print/page_settings.h"

namespace {

bool shows(ShownCells shown, platform::AlphabetId alphabet, std::int16_t value) {
  switch (shown) {
    case ShownCells::hiddenWords:
      return isHiddenWordCell(alphabet, value);
    case ShownCells::filler:
      return !isHiddenWordCell(alphabet, value);
    case ShownCells::all:
      break;
  }
  return true;
}

std::string edge(const PageSettings& page, int columns, FramePieceIndex left,
                 FramePieceIndex right) {
  std::string line(static_cast<std::size_t>(gridMargin(page, columns)), ' ');
  line += page.framePieces[left];
  for (int i = 0; i < 2 * columns + 1; ++i) line += page.framePieces[horizontalPiece];
  return line + std::string(page.framePieces[right]);
}

}  // namespace

int gridMargin(const PageSettings& page, int columns) {
  return std::max(0, (page.paperWidth - 2 * columns) / 2);
}

int gridCharacterOf(const PageSettings& page, int column, int columns) {
  return gridMargin(page, columns) + 2 * column;
}

std::string gridTopEdge(const PageSettings& page, int columns) {
  return edge(page, columns, topLeftPiece, topRightPiece);
}

std::string gridBottomEdge(const PageSettings& page, int columns) {
  return edge(page, columns, bottomLeftPiece, bottomRightPiece);
}

std::string gridRow(const PageSettings& page, const PuzzleRecord& puzzle, int row, ShownCells shown,
                    bool framed) {
  const int columns = puzzle.columns;
  const std::string vertical = framed ? std::string(page.framePieces[verticalPiece]) : " ";
  std::string line(static_cast<std::size_t>(gridMargin(page, columns)), ' ');
  line += vertical + " ";
  for (int c = 1; c <= columns; ++c) {
    const std::int16_t value = puzzle.cells[(row - 1) * columns + c];
    line += shows(shown, puzzle.alphabet, value) ? shownLetter(puzzle.alphabet, value) : ' ';
    line += ' ';
  }
  return line + vertical;
}
