/*
 * Builds the grid's lines from a margin, a frame piece, the content and a second frame piece.
 * gridMargin sets where a line starts; edge, gridRow and gridCharacterOf must agree on the spacing
 * after it, since the answer key places its outlines by gridCharacterOf over lines made by
 * gridRow.
 */
#include "print/grid_lines.h"

#include <algorithm>

#include "generator/cell_values.h"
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

// The frame pieces are code page 437, whatever the puzzle's alphabet.
PrintedLine piece(const PageSettings& page, FramePieceIndex index) {
  return printedLine(platform::latinAlphabet, page.framePieces[index]);
}

PrintedLine edge(const PageSettings& page, int columns, FramePieceIndex left,
                 FramePieceIndex right) {
  PrintedLine line(static_cast<std::size_t>(gridMargin(page, columns)), U' ');
  line += piece(page, left);
  const PrintedLine horizontal = piece(page, horizontalPiece);
  // Two characters for each cell and one for the blank after the left frame: 10 columns take 21
  // pieces.
  for (int i = 0; i < 2 * columns + 1; ++i) line += horizontal;
  return line + piece(page, right);
}

}  // namespace

int gridMargin(const PageSettings& page, int columns) {
  return std::max(0, (page.paperWidth - 2 * columns) / 2);
}

int gridCharacterOf(const PageSettings& page, int column, int columns) {
  // The frame takes one character and a blank the next: with a margin of 20, column 1 stands at 22
  // and column 2 at 24.
  return gridMargin(page, columns) + 2 * column;
}

PrintedLine gridTopEdge(const PageSettings& page, int columns) {
  return edge(page, columns, topLeftPiece, topRightPiece);
}

PrintedLine gridBottomEdge(const PageSettings& page, int columns) {
  return edge(page, columns, bottomLeftPiece, bottomRightPiece);
}

PrintedLine gridRow(const PageSettings& page, const PuzzleRecord& puzzle, int row, ShownCells shown,
                    bool framed) {
  const int columns = puzzle.columns;
  // The blank keeps unframed letters in the places of framed ones, so that the two sheets of a key
  // can be drawn over each other.
  const PrintedLine vertical = framed ? piece(page, verticalPiece) : U" ";
  PrintedLine line(static_cast<std::size_t>(gridMargin(page, columns)), U' ');
  line += vertical + U" ";
  for (int c = 1; c <= columns; ++c) {
    const std::int16_t value = puzzle.cells[(row - 1) * columns + c];
    // Through unsigned char, so that a code above 127 does not turn negative where char is signed.
    const auto letter = static_cast<unsigned char>(shownLetter(puzzle.alphabet, value));
    line += shows(shown, puzzle.alphabet, value) ? platform::characterOf(puzzle.alphabet, letter)
                                                 : U' ';
    line += U' ';
  }
  return line + vertical;
}
