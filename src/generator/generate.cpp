#include "generator/generate.h"

#include "generator/filling.h"
#include "generator/placement.h"
#include "generator/puzzle.h"
#include "platform/text_screen.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/word_file.h"

void setPuzzleSize(std::int16_t rows, std::int16_t columns) {
  PuzzleGrid.cellCount = static_cast<std::int16_t>(rows * columns);
  PuzzleGrid.emptyCellTarget =
      emptyCellTargetFor(PuzzleGrid.cellCount, settings.emptyCellPercentage);
}

bool generatePuzzle(std::int16_t rows, std::int16_t columns) {
  loadedWordCount = SubjectCatalogue[loadedSubject].wordCount;
  if (!checkEnoughLetters()) return false;
  PuzzleGrid.rows = rows;
  PuzzleGrid.columns = columns;
  chooseCandidates();
  sortCandidates();
  placeCandidates();
  releaseUnplacedWords();
  PuzzleGrid.puzzleSubjectDescription = SubjectCatalogue[loadedSubject].description;
  fillFreeCells();
  sortHiddenWords();
  return true;
}

void showImpossible() {
  static constexpr const char* lines[6] = {
      "  There are too little characters in the selected ",
      "  subject to fill the frame. So, it is impossible ",
      "  to create a MAZELOGRAF.                         ",
      "                                                  ",
      "   Change the MAZELOGRAF configuration or select  ",
      "   a subject with more characters.                ",
  };
  openWindow(4, 7, 61, 20, 1, "IMPOSSIBLE TO MAKE A MAZELOGRAF.", "Hit a key to return to MENU.");
  platform::gotoXY(1, 2);
  for (int line = 0; line < 5; ++line) platform::writeLine(lines[line]);
  platform::writeText(lines[5]);
  while (!pollKey(lastKey)) {
  }
  closeWindow();
}
