// The full-screen window of the screen puzzle, its grid box and the drawing of one cell.

#include <cstdio>
#include <string>

#include "generator/puzzle.h"
#include "platform/screen/text_screen.h"
#include "play/find_words.h"
#include "play/screen_puzzle.h"
#include "screen/frame.h"
#include "screen/subject_text.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"

namespace {

std::string rightAligned(int number, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%*d", width, number);
  return text;
}

// The colour pair a cell's state calls for; the found letter under a mark mixes two pairs.
ColourPair cellColours(CellState state) {
  switch (state) {
    case CellState::unmarked:
      return settings.textColours;
    case CellState::found:
      return settings.headingColours;
    case CellState::underCursor:
      return settings.markedColours;
    case CellState::foundUnderCursor:
      break;
  }
  return {settings.markedColours.foreground, settings.headingColours.background};
}

}  // namespace

GridBox gridBoxFor(int rows, int columns, int screenWidth) {
  GridBox box;
  box.left = (screenWidth - 2 * columns) / 2 - 1;
  box.top = (17 - rows) / 2 + 4;
  box.right = box.left + 2 * columns + 3;
  box.bottom = box.top + rows + 1;
  return box;
}

std::string puzzleTitle(const PuzzleRecord& puzzle) {
  return rightAligned(puzzle.hiddenWordCount, 3) + " WORDS HIDDEN IN MAZELOGRAF NUMBER " +
         std::to_string(storageState.screenPuzzleNumber);
}

std::string puzzleFooter(const PuzzleRecord& puzzle) {
  if (puzzle.messageWordCount == 0) return "The remaining letters are at random.";
  return "The remaining letters form " + rightAligned(puzzle.messageWordCount, 2) + " " +
         std::string(puzzle.messageSubjectDescription.view());
}

void showPuzzle(const PuzzleRecord& puzzle) {
  // The message words' subject is of the puzzle's alphabet.
  openWindow({1, 1, settings.screenWidth, platform::screenRowCount, 2, puzzleTitle(puzzle),
              puzzleFooter(puzzle), platform::latinAlphabet, puzzle.alphabet});
  const GridBox box = gridBoxFor(puzzle.rows, puzzle.columns, settings.screenWidth);
  openWindow({box.left, box.top, box.right, box.bottom, 1, " ", " "});
  platform::setRegion(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1);
  drawAllCells(puzzle);
}

void drawCell(const PuzzleRecord& puzzle, int x, int y) {
  platform::gotoXY(2 * x + 1, y);
  const std::int16_t value = puzzle.cells[cellIndex(puzzle, x, y)];
  useColours(cellColours(cellState(puzzle.alphabet, value)));
  // A latin hidden word's blank with a mark would read as '@' or another character: it is drawn
  // as a blank in the colours its letters have in the same state. (A message word's blank stays
  // '@'.)
  const char letter = hasLatinCells(puzzle.alphabet) && isMarkedHiddenBlank(value)
                          ? ' '
                          : shownLetter(puzzle.alphabet, value);
  writeSubjectText(std::string_view(&letter, 1), puzzle.alphabet);
}

void drawAllCells(const PuzzleRecord& puzzle) {
  for (int y = 1; y <= puzzle.rows; ++y) {
    for (int x = 1; x <= puzzle.columns; ++x) drawCell(puzzle, x, y);
  }
}
