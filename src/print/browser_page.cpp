#include "print/browser_page.h"

#include "platform/text/cp437_text.h"
#include "print/message_sentence.h"

namespace {

platform::PageWord pageWord(const HiddenWord& word, int columns) {
  return {platform::cp437TextToUtf8(word.text.str()), (word.firstCell - 1) / columns + 1,
          (word.firstCell - 1) % columns + 1, (word.lastCell - 1) / columns + 1,
          (word.lastCell - 1) % columns + 1};
}

std::string rowLetters(const PuzzleRecord& puzzle, int row) {
  std::string letters;
  for (int column = 1; column <= puzzle.columns; ++column)
    letters += shownLetter(puzzle.alphabet, puzzle.cells[(row - 1) * puzzle.columns + column]);
  return letters;
}

}  // namespace

platform::PagePuzzle pagePuzzle(const PuzzleRecord& puzzle, int number) {
  platform::PagePuzzle page;
  page.number = number;
  page.description = platform::cp437TextToUtf8(puzzle.puzzleSubjectDescription.str());
  for (int row = 1; row <= puzzle.rows; ++row) page.rows.push_back(rowLetters(puzzle, row));
  for (int i = 1; i <= puzzle.hiddenWordCount; ++i)
    page.words.push_back(pageWord(puzzle.hiddenWords[i], puzzle.columns));
  page.remainingLetters =
      puzzle.messageWordCount == 0
          ? "The remaining letters are at random."
          : "The remaining letters form " + platform::cp437TextToUtf8(messageSentence(puzzle));
  for (int i = 1; i <= puzzle.messageWordCount; ++i)
    page.messageWords.push_back(platform::cp437TextToUtf8(puzzle.messageWords[i].str()));
  return page;
}
