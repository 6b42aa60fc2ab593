/*
 * Builds the web page's form of the puzzle held in the shared PuzzleGrid, so the grid must be
 * complete before pagePuzzle is called. Its text code is turned into UTF-8 on the way, and its
 * arrays, which count from 1, are appended to lists.
 */
#include "print/page_puzzle.h"

#include "generator/puzzle.h"
#include "platform/text/cp437_text.h"
#include "print/page_layout.h"

namespace {

platform::PageWord pageWord(const HiddenWord& word) {
  // Cells are numbered from 1, row by row. Taking 1 off first keeps the last cell of a row in that
  // row: with 10 columns, cell 20 gives 19 / 10 + 1 = row 2 and 19 % 10 + 1 = column 10.
  const int columns = PuzzleGrid.columns;
  return {platform::cp437TextToUtf8(word.text.str()), (word.firstCell - 1) / columns + 1,
          (word.firstCell - 1) % columns + 1, (word.lastCell - 1) / columns + 1,
          (word.lastCell - 1) % columns + 1};
}

std::string rowLetters(int row) {
  std::string letters;
  for (int column = 1; column <= PuzzleGrid.columns; ++column)
    letters += shownLetter(PuzzleGrid.cells[cellIndex(column, row)]);
  return letters;
}

}  // namespace

platform::PagePuzzle pagePuzzle(int number) {
  platform::PagePuzzle page;
  page.number = number;
  page.description = platform::cp437TextToUtf8(PuzzleGrid.puzzleSubjectDescription.str());
  for (int row = 1; row <= PuzzleGrid.rows; ++row) page.rows.push_back(rowLetters(row));
  for (int i = 1; i <= PuzzleGrid.hiddenWordCount; ++i)
    page.words.push_back(pageWord(PuzzleGrid.hiddenWords[i]));
  page.remainingLetters =
      PuzzleGrid.messageWordCount == 0
          ? "The remaining letters are at random."
          : "The remaining letters form " + platform::cp437TextToUtf8(messageSentence());
  for (int i = 1; i <= PuzzleGrid.messageWordCount; ++i)
    page.messageWords.push_back(platform::cp437TextToUtf8(PuzzleGrid.messageWords[i].str()));
  return page;
}
