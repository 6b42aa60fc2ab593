// The full-screen window of the screen puzzle, the grid box for every size and the colours of
// each cell state.

#include <string>

#include "generator/generator_state.h"
#include "platform/screen/text_screen.h"
#include "play/screen_puzzle.h"
#include "play_fixture.h"
#include "screen/windows.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"

namespace {

// A grid size with the frame it should get on a screen of 80 columns. The box is given as left,
// top, right and bottom, where right is one column past the frame and bottom is the row of its
// lower edge.
struct BoxCase {
  int rows, columns;
  GridBox expected;
};

class PuzzleDisplayTest : public PlayTest {
 protected:
  // Every cell a letter of its own: column x of row y holds 'A' + (x + 3y) mod 26.
  void fillWithLetters() {
    // Each step right moves on one letter and each row down three, so a cell drawn in the wrong
    // place shows up as a wrong letter. Column 1 of row 1 holds 'A' + 4 = E, and the cell below it
    // H. In the widest grid the letters of a row repeat after 26 columns.
    for (int y = 1; y <= generatorState.PuzzleGrid.rows; ++y)
      for (int x = 1; x <= generatorState.PuzzleGrid.columns; ++x)
        generatorState.PuzzleGrid.cells[cellIndex(generatorState.PuzzleGrid, x, y)] =
            static_cast<std::int16_t>('A' + (x + 3 * y) % 26);
  }
};

TEST_F(PuzzleDisplayTest, GridBoxIsCentredForEverySize) {
  // The width is 2 * columns + 3 and the height rows + 2. For 5 columns that is 13, from column 34
  // to 46, and for 6 rows it is 8, from row 9 to 16. All three frames have their middle on column
  // 40.
  const BoxCase cases[] = {
      {10, 10, {29, 7, 52, 18}},
      {16, 36, {3, 4, 78, 21}},
      {6, 5, {34, 9, 47, 16}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.columns) + " columns");
    const GridBox box = gridBoxFor(c.rows, c.columns, 80);
    EXPECT_EQ(box.left, c.expected.left);
    EXPECT_EQ(box.top, c.expected.top);
    EXPECT_EQ(box.right, c.expected.right);
    EXPECT_EQ(box.bottom, c.expected.bottom);
  }
}

TEST_F(PuzzleDisplayTest, LettersStandOnEveryOtherColumnInsideTheFrame) {
  const BoxCase cases[] = {
      {10, 10, {29, 7, 52, 18}},
      {16, 36, {3, 4, 78, 21}},
      {6, 5, {34, 9, 47, 16}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.columns) + " columns");
    // The sizes share one fake screen, so the text and windows of the previous size have to go
    // before the next is drawn. The grid must be set and filled before showPuzzle puts it on the
    // screen.
    platform::resetTextScreen();
    closeAllWindows();
    useGrid(c.rows, c.columns);
    fillWithLetters();
    showPuzzle(generatorState.PuzzleGrid);
    const GridBox& box = c.expected;
    EXPECT_EQ(fake.textAt(box.left, box.top, 1), "┌");
    // The corner is at right - 1, because right lies one column beyond the frame.
    EXPECT_EQ(fake.textAt(box.right - 1, box.top, 1), "┐");
    EXPECT_EQ(fake.textAt(box.left, box.bottom, 1), "└");
    EXPECT_EQ(fake.textAt(box.right - 1, box.bottom, 1), "┘");
    for (int y = 1; y <= c.rows; ++y) {
      // The frame and two blanks come before the first letter, which puts column x at left + 2x +
      // 1. The last letter touches the right edge, so a row is 3 + 2 * columns characters long, 23
      // for 10 columns.
      std::string expected = "│  ";
      for (int x = 1; x <= c.columns; ++x) {
        expected += static_cast<char>('A' + (x + 3 * y) % 26);
        expected += x < c.columns ? " " : "│";
      }
      EXPECT_EQ(fake.textAt(box.left, box.top + y, 2 * c.columns + 3), expected) << "row " << y;
    }
  }
}

TEST_F(PuzzleDisplayTest, FullScreenWindowOfASmallPuzzle) {
  fillWithLetters();
  // Hidden after the filling, as hide overwrites cells whatever they hold. Row 1 becomes A B C and
  // keeps its H I, and the title has one word to count.
  hide("ABC", 1, 1, 1, 0);
  generatorState.PuzzleGrid.messageWordCount = 3;
  generatorState.PuzzleGrid.messageSubjectDescription = "Fruit";
  storageState.screenPuzzleNumber = 12;
  showPuzzle(generatorState.PuzzleGrid);
  // The outer frame covers 79 columns and leaves column 80 blank on each of the 25 rows. The title
  // is centred with its padded count, so two of the blanks before the 1 belong to the title
  // itself.
  const std::string expected =
      "╔═════════════════════════════════════════════════════════════════════════════╗ \n"
      "║                     1 WORDS HIDDEN IN MAZELOGRAF NUMBER 12                  ║ \n"
      "╠═════════════════════════════════════════════════════════════════════════════╣ \n"
      "║                                                                             ║ \n"
      "║                                                                             ║ \n"
      "║                                                                             ║ \n"
      "║                                                                             ║ \n"
      "║                                                                             ║ \n"
      "║                                ┌───────────┐                                ║ \n"
      "║                                │  A B C H I│                                ║ \n"
      "║                                │  H I J K L│                                ║ \n"
      "║                                │  K L M N O│                                ║ \n"
      "║                                │  N O P Q R│                                ║ \n"
      "║                                │  Q R S T U│                                ║ \n"
      "║                                │  T U V W X│                                ║ \n"
      "║                                └───────────┘                                ║ \n"
      "║                                                                             ║ \n"
      "║                                                                             ║ \n"
      "║                                                                             ║ \n"
      "║                                                                             ║ \n"
      "║                                                                             ║ \n"
      "║                                                                             ║ \n"
      "╠═════════════════════════════════════════════════════════════════════════════╣ \n"
      "║                     The remaining letters form  3 Fruit                     ║ \n"
      "╚═════════════════════════════════════════════════════════════════════════════╝ ";
  EXPECT_EQ(fake.screenText(), expected);
}

// The word count is right-aligned in three places, so 7 gets two blanks in front and 123 none. The
// puzzle number follows without padding, whatever its length.
TEST_F(PuzzleDisplayTest, TitleCountsTheWordsAndFollowsWithTheNumber) {
  struct Case {
    int words, number;
    std::string title;
  };
  const Case cases[] = {
      {7, 12, "  7 WORDS HIDDEN IN MAZELOGRAF NUMBER 12"},
      {7, 5, "  7 WORDS HIDDEN IN MAZELOGRAF NUMBER 5"},
      {123, 1000, "123 WORDS HIDDEN IN MAZELOGRAF NUMBER 1000"},
  };
  for (const Case& c : cases) {
    // Only the count is set and no words are hidden, which is enough because the title is built
    // from the count and the puzzle number.
    generatorState.PuzzleGrid.hiddenWordCount = static_cast<std::int16_t>(c.words);
    storageState.screenPuzzleNumber = static_cast<std::int16_t>(c.number);
    EXPECT_EQ(puzzleTitle(generatorState.PuzzleGrid), c.title);
  }
}

// A message word count of 0 selects the random text, whatever the subject holds. Otherwise the
// count takes two places: 3 is preceded by two blanks and 12 by one.
TEST_F(PuzzleDisplayTest, FooterSaysWhatTheRemainingLettersAre) {
  EXPECT_EQ(puzzleFooter(generatorState.PuzzleGrid), "The remaining letters are at random.");
  generatorState.PuzzleGrid.messageWordCount = 3;
  generatorState.PuzzleGrid.messageSubjectDescription = "Animals of the farm";
  EXPECT_EQ(puzzleFooter(generatorState.PuzzleGrid),
            "The remaining letters form  3 Animals of the farm");
  generatorState.PuzzleGrid.messageWordCount = 12;
  EXPECT_EQ(puzzleFooter(generatorState.PuzzleGrid),
            "The remaining letters form 12 Animals of the farm");
}

TEST_F(PuzzleDisplayTest, EveryCellStateHasItsColours) {
  // The colours have to be set first, because the pairs below are copied from the settings when
  // the table is built.
  useDistinctColours();
  // A found letter under a mark shows both states at once: the foreground tells of the mark, the
  // background of the found word.
  const ColourPair foundUnderMark{settings.markedColours.foreground,
                                  settings.headingColours.background};
  struct Case {
    std::int16_t value;
    char shown;
    ColourPair colours;
  };
  // A cell value is its character, plus 64 once found and plus 96 under a mark. Capitals thus run
  // over 65 to 90, 129 to 154 when found, 161 to 186 when marked and 225 to 250 when both; fillers
  // run over 97 to 122 and, marked, 193 to 218. The cases take both ends of each range. The blank
  // gives 96, 128 and 192, which lie outside these ranges and have to be told apart from letters.
  // '-' + 96 is 141, the same number as 'M' + 64, and so appears as a found M.
  const Case cases[] = {
      {32, ' ', settings.textColours},
      {65, 'A', settings.textColours},
      {90, 'Z', settings.textColours},
      {97, 'A', settings.textColours},
      {122, 'Z', settings.textColours},
      {129, 'A', settings.headingColours},
      {154, 'Z', settings.headingColours},
      {161, 'A', settings.markedColours},
      {186, 'Z', settings.markedColours},
      {193, 'A', settings.markedColours},
      {218, 'Z', settings.markedColours},
      {225, 'A', foundUnderMark},
      {250, 'Z', foundUnderMark},
      {64, '@', settings.textColours},
      {160, '@', settings.markedColours},
      // The blank of a hidden word stays a blank when found and under a mark.
      {32 + 64, ' ', settings.headingColours},
      {32 + 96, ' ', settings.markedColours},
      {32 + 64 + 96, ' ', foundUnderMark},
      // A character beyond the capitals, as a word file may hold, in the colours of its range.
      {'-', '-', settings.textColours},
      {'\'', '\'', settings.textColours},
      {'-' + 96, 'M', settings.headingColours},
      {0x8E, 'N', settings.headingColours},
  };
  showPuzzle(generatorState.PuzzleGrid);
  const GridBox box = gridBoxFor(6, 5, 80);
  for (const Case& c : cases) {
    SCOPED_TRACE("cell value " + std::to_string(c.value));
    // One cell is reused for all cases: its value is replaced and drawCell alone redraws it,
    // without showing the puzzle again.
    generatorState.PuzzleGrid.cells[cellIndex(generatorState.PuzzleGrid, 2, 3)] = c.value;
    drawCell(generatorState.PuzzleGrid, 2, 3);
    // Column 2 of row 3 is at screen column 34 + 4 + 1 = 39 and screen row 9 + 3 = 12.
    const int column = box.left + 2 * 2 + 1;
    const int row = box.top + 3;
    EXPECT_EQ(fake.textAt(column, row, 1), std::string(1, c.shown));
    EXPECT_EQ(fake.attributeAt(column, row), attribute(c.colours));
  }
}

}  // namespace
