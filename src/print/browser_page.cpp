/*
 * Turns a puzzle record into the data a web page needs: the grid as text rows, each hidden word
 * with the row and column of its two ends, and what the remaining letters form. pagePuzzle fills
 * the result, and the helpers turn cell numbers into rows and positions. Puzzle text goes from its
 * alphabet's text code to UTF-8 on the way.
 */
#include "print/browser_page.h"

#include "generator/cell_values.h"
#include "platform/text/alphabets.h"
#include "print/message_sentence.h"

namespace {

platform::PageWord pageWord(const PuzzleRecord& puzzle, const HiddenWord& word) {
  const int columns = puzzle.columns;
  // Cells count from 1, so 1 comes off before the division and goes back on after it: with 10
  // columns cell 20 is row 2, column 10, not row 3, column 1.
  return {platform::textToUtf8(puzzle.alphabet, word.text), (word.firstCell - 1) / columns + 1,
          (word.firstCell - 1) % columns + 1, (word.lastCell - 1) / columns + 1,
          (word.lastCell - 1) % columns + 1};
}

std::string rowLetters(const PuzzleRecord& puzzle, int row) {
  std::string letters;
  for (int column = 1; column <= puzzle.columns; ++column)
    letters += shownLetter(puzzle.alphabet, puzzle.cells[(row - 1) * puzzle.columns + column]);
  // A letter may take several bytes in UTF-8, so a byte's place in the result is not its column.
  return platform::textToUtf8(puzzle.alphabet, letters);
}

}  // namespace

platform::PagePuzzle pagePuzzle(const PuzzleRecord& puzzle, int number) {
  const auto utf8 = [&](std::string_view text) {
    return platform::textToUtf8(puzzle.alphabet, text);
  };
  platform::PagePuzzle page;
  page.number = number;
  if (puzzle.alphabet != platform::latinAlphabet)
    page.language = platform::alphabetOf(puzzle.alphabet).code;
  page.description = utf8(puzzle.puzzleSubjectDescription);
  for (int row = 1; row <= puzzle.rows; ++row) page.rows.push_back(rowLetters(puzzle, row));
  for (int i = 1; i <= puzzle.hiddenWordCount; ++i)
    page.words.push_back(pageWord(puzzle, puzzle.hiddenWords[i]));
  page.remainingLetters = puzzle.messageWordCount == 0
                              ? "The remaining letters are at random."
                              : "The remaining letters form " + utf8(messageSentence(puzzle));
  if (puzzle.messageWordCount > 0) page.messageSubject = utf8(puzzle.messageSubjectDescription);
  for (int i = 1; i <= puzzle.messageWordCount; ++i)
    page.messageWords.push_back(utf8(puzzle.messageWords[i]));
  return page;
}
