// The printed job carries the puzzle for a web page: the grid's letters as the printout shows
// them, each hidden word's end cells in list order, the sentence and the message words.

#include "print/browser_page.h"

#include <gtest/gtest.h>

#include "generator/generator_state.h"
#include "layout_fixture.h"
#include "print/page_layout.h"

namespace {

TEST_F(LayoutTest, ThePrintedJobCarriesThePuzzleForAWebPage) {
  PuzzleRecord& grid = generatorState.PuzzleGrid;
  grid.cells[1] = 32;                  // the blank of a hidden word
  grid.cells[2] = 64;                  // the blank of a message word
  grid.cells[3] = 'P' + 96;            // a letter under a display mark
  grid.hiddenWords[1].firstCell = 4;   // row 1, column 4
  grid.hiddenWords[1].lastCell = 136;  // row 12, column 4
  grid.hiddenWords[2].firstCell = 144;
  grid.hiddenWords[2].lastCell = 13;
  printLines();
  const platform::PagePuzzle page = composedJob().page;
  EXPECT_EQ(page.number, 7);
  EXPECT_EQ(page.description, "FRUIT");
  ASSERT_EQ(page.rows.size(), 12u);
  EXPECT_EQ(page.rows[0], " @PLERAISINB");
  EXPECT_EQ(page.rows[11], "OLIVEQWERTYU");
  ASSERT_EQ(page.words.size(), 25u);
  EXPECT_EQ(page.words[0].text, "APPLE");
  EXPECT_EQ((std::array{page.words[0].firstRow, page.words[0].firstColumn, page.words[0].lastRow,
                        page.words[0].lastColumn}),
            (std::array{1, 4, 12, 4}));
  EXPECT_EQ((std::array{page.words[1].firstRow, page.words[1].firstColumn, page.words[1].lastRow,
                        page.words[1].lastColumn}),
            (std::array{12, 12, 2, 1}));
  EXPECT_EQ(page.remainingLetters,
            "The remaining letters form 3 other words from the subject FRUIT");
  EXPECT_EQ(page.messageWords, (std::vector<std::string>{"RAISIN", "PRUNE", "SLOE"}));
}

TEST_F(LayoutTest, RandomLettersGoToTheWebPageAsSuch) {
  setMessageWords({});
  generatorState.PuzzleGrid.messageSubjectDescription = " ";
  printLines();
  const platform::PagePuzzle page = composedJob().page;
  EXPECT_EQ(page.remainingLetters, "The remaining letters are at random.");
  EXPECT_TRUE(page.messageWords.empty());
}

}  // namespace
