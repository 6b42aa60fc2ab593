/*
 * Checks where placeWord puts a word on a small grid, in what order it tries cells and directions,
 * and which random draws it takes. Each test scripts the draws, places words and reads the outcome
 * from the shared PuzzleGrid: the last hidden word, the free cell count and the letters in the
 * cells. The last tests run placeCandidates over a prepared list with progress switched on and
 * read the count from the fake screen, so they need the waiting window open first.
 */
#include "generator/placement.h"

#include <gtest/gtest.h>

#include "generator/generator_hooks.h"
#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "generator_fixture.h"
#include "platform/screen/text_screen.h"

namespace {

// A 4 x 5 grid (cells 1 to 20, five to a row), empty.
class PlacementTest : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    useGrid(4, 5);
    emptyGrid();
  }

  // Places the word with the given start cell and first direction drawn.
  bool place(const std::string& text, int startCell, int direction) {
    // Draws count from 0, cells and directions from 1. An even direction is a diagonal and stands
    // at once; an odd one takes a third draw. Start 3 with direction 1 scripts 2, 0, 0.
    if (direction % 2 == 0) {
      scriptDraws({startCell - 1, direction - 1});
    } else {
      scriptDraws({startCell - 1, direction - 1, 0});  // 0 of 0 to 9 keeps the odd direction
    }
    return placeWord(text);
  }

  // Hidden words are numbered from 1, so the count is the index of the newest; this is meaningful
  // only after a word was placed.
  static const HiddenWord& lastHidden() {
    return generatorState.PuzzleGrid.hiddenWords[generatorState.PuzzleGrid.hiddenWordCount];
  }

  static std::string row(int y) {
    std::string letters;
    for (int x = 1; x <= generatorState.PuzzleGrid.columns; ++x) {
      const auto value =
          generatorState.PuzzleGrid.cells[cellIndex(generatorState.PuzzleGrid, x, y)];
      letters += value == freeCell ? '.' : static_cast<char>(value);
    }
    return letters;
  }
};

struct PlacementCase {
  const char* what;
  const char* word;
  int startCell, direction;
  int firstCell, lastCell, step;
};

TEST_F(PlacementTest, ScansFreeCellsFromTheStartThenTheOtherDirectionsInTurn) {
  for (const PlacementCase& c : {
           // With five columns, directions 1 to 8 step by 1, 6, 5, 4, -1, -6, -5 and -4. The scan
           // starts one cell after the start cell and reaches the start cell itself only on
           // turning to the next direction. ABCDE from 1 in direction 6 is too long for 6, 7 and
           // 8, then fits at cell 1 in direction 1.
           PlacementCase{"start cell skipped in the first direction", "AB", 3, 1, 4, 5, 1},
           PlacementCase{"wraps from the last cell to the first", "AB", 20, 1, 1, 2, 1},
           PlacementCase{"full width only from column 1", "ABCDE", 1, 1, 6, 10, 1},
           PlacementCase{"later direction tries the start cell first", "ABCDE", 1, 6, 1, 5, 1},
           PlacementCase{"left comes after down and right", "ABCDE", 1, 2, 5, 1, -1},
           PlacementCase{"down and left from column 4", "ABCD", 1, 4, 4, 16, 4},
           PlacementCase{"up from the bottom row", "ABCD", 7, 7, 16, 1, -5},
           PlacementCase{"up and right", "ABCD", 3, 8, 16, 4, -4},
       }) {
    SCOPED_TRACE(c.what);
    emptyGrid();
    ASSERT_TRUE(place(c.word, c.startCell, c.direction));
    EXPECT_EQ(generatorState.PuzzleGrid.hiddenWordCount, 1);
    EXPECT_EQ(lastHidden().text, c.word);
    EXPECT_EQ(lastHidden().firstCell, c.firstCell);
    EXPECT_EQ(lastHidden().lastCell, c.lastCell);
    EXPECT_EQ(lastHidden().step, c.step);
    EXPECT_EQ(generatorState.PuzzleGrid.freeCellCount,
              20 - static_cast<int>(std::string(c.word).size()));
  }
}

TEST_F(PlacementTest, AWordLongerThanBothSidesFitsNowhere) {
  EXPECT_FALSE(place("ABCDEF", 7, 2));
  // Two ranges only: turning to the next direction takes no new draw.
  EXPECT_EQ(ScriptedDraws::ranges, (std::vector<int>{20, 8}));
  EXPECT_EQ(generatorState.PuzzleGrid.hiddenWordCount, 0);
  EXPECT_EQ(generatorState.PuzzleGrid.freeCellCount, 20);
  for (int y = 1; y <= 4; ++y) EXPECT_EQ(row(y), ".....");
}

TEST_F(PlacementTest, CrossesOnEqualLettersAndPassesClashes) {
  ASSERT_TRUE(place("ABC", 20, 1));
  ASSERT_TRUE(place("ZB", 6, 7));  // from cell 7 up onto the B of cell 2
  EXPECT_EQ(lastHidden().firstCell, 7);
  EXPECT_EQ(lastHidden().lastCell, 2);
  // A crossed letter uses no new cell: ABC takes three and ZB one more, leaving 16 of 20.
  EXPECT_EQ(generatorState.PuzzleGrid.freeCellCount, 16);
  ASSERT_TRUE(place("ZQ", 6, 7));  // 7 is taken; from 8 the Q meets the C; 9 goes up to free 4
  EXPECT_EQ(lastHidden().firstCell, 9);
  EXPECT_EQ(row(1), "ABCQ.");
  EXPECT_EQ(row(2), ".Z.Z.");
  EXPECT_EQ(generatorState.PuzzleGrid.freeCellCount, 14);
}

TEST_F(PlacementTest, OnAFullGridOnlyTheStartCellOfALaterDirectionIsTried) {
  useGrid(2, 5);
  emptyGrid();
  ASSERT_TRUE(place("ABCDE", 10, 1));
  ASSERT_TRUE(place("FGHIJ", 5, 1));
  ASSERT_EQ(generatorState.PuzzleGrid.freeCellCount, 0);
  // With no free cell the first direction tries nothing, and each later one tries cell 1 alone.
  // There X meets G diagonally and F downwards, and the other directions leave the grid.
  EXPECT_FALSE(place("AX", 1, 1));
  ASSERT_TRUE(place("AF", 1, 1));  // down and right meets G; down agrees
  EXPECT_EQ(lastHidden().firstCell, 1);
  EXPECT_EQ(lastHidden().step, 5);
  EXPECT_EQ(generatorState.PuzzleGrid.freeCellCount, 0);
  EXPECT_EQ(generatorState.PuzzleGrid.hiddenWordCount, 3);
}

// An empty line of a hand-edited word file is an empty word: its last letter lies one step before
// the first, so only the far edge of the row limits it, and that never fails.
TEST_F(PlacementTest, AnEmptyWordOnAFullGridIsLimitedOnlyByTheFarEdge) {
  struct Case {
    int startCell, direction, step;
  };
  // The full grid makes the first direction find no cell, so the next is tried at the start cell:
  // 8 goes round to 1, step 1, and 3 goes on to 4, step 4.
  for (const Case& c : {Case{6, 8, 1}, Case{5, 3, 4}}) {
    SCOPED_TRACE(testing::Message() << "start " << c.startCell << ", direction " << c.direction);
    useGrid(2, 5);
    emptyGrid();
    ASSERT_TRUE(place("ABCDE", 10, 1));
    ASSERT_TRUE(place("FGHIJ", 5, 1));
    ASSERT_TRUE(place("", c.startCell, c.direction));
    EXPECT_EQ(lastHidden().firstCell, c.startCell);
    EXPECT_EQ(lastHidden().step, c.step);
  }
}

// A one-letter word lands on the first free cell after the start, in the first direction drawn.
TEST_F(PlacementTest, FirstDirectionIsDrawnWithABiasTowardsTheDiagonals) {
  struct Case {
    std::initializer_list<int> draws;
    std::vector<int> ranges;
    int step;
  };
  // An odd direction is kept when a draw below 10 gives 0 or 1; otherwise draws below 7, plus 2,
  // repeat until the result is even. In the fourth case 0 means direction 1, 2 rejects it, 1 and 3
  // give the odd 3 and 5, and 2 gives 4. With even draws, straight directions come up about one
  // time in ten.
  for (const Case& c : {
           Case{{4, 1}, {20, 8}, 6},                           // 2 at once
           Case{{4, 0, 0}, {20, 8, 10}, 1},                    // 1, kept by 0
           Case{{4, 2, 1}, {20, 8, 10}, 5},                    // 3, kept by 1
           Case{{4, 0, 2, 1, 3, 2}, {20, 8, 10, 7, 7, 7}, 4},  // 1, then 3 and 5 redrawn, 4
           Case{{4, 6, 9, 6}, {20, 8, 10, 7}, -4},             // 7, then 8
       }) {
    SCOPED_TRACE(testing::Message() << "step " << c.step);
    emptyGrid();
    scriptDraws(c.draws);
    ASSERT_TRUE(placeWord("Q"));
    EXPECT_EQ(ScriptedDraws::ranges, c.ranges);
    EXPECT_TRUE(ScriptedDraws::values.empty());
    EXPECT_EQ(lastHidden().firstCell, 6);
    EXPECT_EQ(lastHidden().step, c.step);
  }
}

TEST_F(PlacementTest, BlanksAreLettersLikeAnyOther) {
  ASSERT_TRUE(place("A B", 20, 1));
  EXPECT_EQ(generatorState.PuzzleGrid.cells[2], ' ');
  ASSERT_TRUE(place("XY ", 6, 7));  // up from row 3 onto the blank of cell 2
  // Three letters upwards need row 3 or lower. From 11 the blank would meet the A of cell 1; from
  // 12 it meets the blank of cell 2.
  EXPECT_EQ(lastHidden().firstCell, 12);
}

class WaitingWindowTest : public PlacementTest {
 protected:
  void SetUp() override {
    PlacementTest::SetUp();
    hooks.showsProgress = true;
  }
  std::string countLine() {
    const auto area = platform::activeRegion();
    // 36 characters cover the 31 of the label and five for the number, so leftovers beside the
    // count would show too.
    return fake.textAt(area.left + 4, area.top + 1, 36);
  }
  void useCandidates(const std::vector<std::string>& texts) {
    generatorState.candidateCount = 0;
    for (const auto& text : texts) {
      ++generatorState.candidateCount;
      // Candidates fill slots from 1; choosing and sorting are bypassed, so the list order is the
      // test's own.
      generatorState.candidates[generatorState.candidateCount] = {text, false,
                                                                  generatorState.candidateCount};
    }
  }
};

TEST_F(WaitingWindowTest, ShowsTheCountOfWordsHidden) {
  openWaitingWindow();
  useCandidates({"ABCDE", "TOOLONGX", "FGHIJ"});
  // Taken in list order, 9, 0, 0 puts ABCDE in cells 11 to 15; 0, 1 goes to TOOLONGX, which fits
  // nowhere; 4, 1 starts FGHIJ at cell 5 in direction 2, and it ends up leftwards along row 1.
  scriptDraws({9, 0, 0, 0, 1, 4, 1});
  placeCandidates();
  EXPECT_EQ(countLine(), "Number of words in MAZELOGRAF =  2  ");
  EXPECT_TRUE(generatorState.candidates[1].placed);
  EXPECT_FALSE(generatorState.candidates[2].placed);
  EXPECT_TRUE(generatorState.candidates[3].placed);
}

TEST_F(WaitingWindowTest, ShowsTheLabelAloneWhenNothingFits) {
  openWaitingWindow();
  useCandidates({"TOOLONGX"});
  scriptDraws({0, 1});
  placeCandidates();
  // The number's place stays blank instead of showing 0.
  EXPECT_EQ(countLine(), "Number of words in MAZELOGRAF =     ");
}

}  // namespace
