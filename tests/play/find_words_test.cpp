// The game: moving the cursor, and marking words by their first and last letter.

#include <string>

#include "game_fixture.h"
#include "generator/generator_state.h"
#include "platform/keys/key_codes.h"

namespace {

// Each case deals the puzzle afresh, walks to 3, 3 and sends one key, so a single step in any
// direction still lands inside the grid. The last three cases send plain characters whose codes
// equal scan codes: 'H' is 72, the number of the up key, and moves the cursor up just the same.
TEST_F(GameTest, CursorKeysMoveOneCellInEightDirections) {
  struct Case {
    std::uint8_t code;
    bool extended;
    int x, y;
  };
  const Case cases[] = {
      {scan::home, true, 2, 2},     {scan::up, true, 3, 2},
      {scan::pageUp, true, 4, 2},   {scan::left, true, 2, 3},
      {scan::right, true, 4, 3},    {scan::end, true, 2, 4},
      {scan::down, true, 3, 4},     {scan::pageDown, true, 4, 4},
      {scan::ctrlEnd, true, 1, 6},  {scan::ctrlPageDown, true, 5, 6},
      {scan::ctrlHome, true, 1, 1}, {scan::ctrlPageUp, true, 5, 1},
      {'H', false, 3, 2},           {'K', false, 2, 3},
      {'Q', false, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("key code " + std::to_string(c.code));
    startGame();
    pushMoveTo(3, 3);
    c.extended ? fake.pushExtended(c.code) : fake.pushKey(c.code);
    play();
    EXPECT_EQ(game.screenGame.x, c.x);
    EXPECT_EQ(game.screenGame.y, c.y);
    // An unmarked found letter reaches 'Z' + 64 = 154 at most, and a letter under the cursor
    // starts at 'A' + 96 = 161, so a letter above 155 must carry the cursor mark.
    EXPECT_GT(cell(c.x, c.y), 155) << "the cursor mark is on its cell";
    if (c.x != 3 || c.y != 3) {
      // Letters with no mark at all end at 'z' = 122. Here the filler g has to be back at 103.
      EXPECT_LT(cell(3, 3), 123) << "and left the cell it came from";
    }
    EXPECT_EQ(fake.bellCount, 0);
  }
}

// A diagonal step out of a corner breaks the row limit and the column limit, and each one beeps.
// The jump to the bottom right corner is silent, so the sum is 1 + 2 + 1 + 0 + 2 + 1 = 7.
TEST_F(GameTest, EdgesHoldTheCursorAndBeepOncePerLimit) {
  fake.pushExtended(scan::up);    // top edge: one beep
  fake.pushExtended(scan::home);  // out of the corner: two beeps
  fake.pushKey('x');              // not a key of the game: one beep
  fake.pushExtended(scan::ctrlPageDown);
  fake.pushExtended(scan::pageDown);  // out of the bottom right corner: two beeps
  fake.pushExtended(scan::right);     // one beep
  play();
  EXPECT_EQ(game.screenGame.x, 5);
  EXPECT_EQ(game.screenGame.y, 6);
  EXPECT_EQ(fake.bellCount, 7);
}

// With the beep on, these two keys would ring three times: twice for the corner and once for the
// unknown key.
TEST_F(GameTest, WrongKeysAreSilentWithTheBeepSwitchedOff) {
  settings.beepOn = false;
  fake.pushExtended(scan::home);
  fake.pushKey('x');
  play();
  EXPECT_EQ(fake.bellCount, 0);
}

// The cursor is kept in the cell value itself, so leaving a cell has to take the mark off again: C
// is back at 67 while A stands at 65 + 96 = 161.
TEST_F(GameTest, CursorShowsInTheMarkedColoursAndLeavesNoTrace) {
  fake.pushExtended(scan::right);
  play();
  EXPECT_EQ(cell(1, 1), 'C');
  EXPECT_EQ(cell(2, 1), 'A' + cursorMark);
  EXPECT_EQ(attributeOf(1, 1), attribute(settings.textColours));
  EXPECT_EQ(attributeOf(2, 1), attribute(settings.markedColours));
}

TEST_F(GameTest, WordMarkedLastLetterFirstIsNotFound) {
  pushMoveTo(3, 1);  // T, the last letter of CAT, marked first
  pushEnter();
  fake.pushExtended(scan::ctrlHome);
  pushEnter();  // then C
  play();
  EXPECT_EQ(game.screenGame.wordsLeft, 3);
  // Stage 0 means that no first mark is pending, so the next Enter starts a new pair.
  EXPECT_EQ(game.screenGame.stage, 0);
  EXPECT_EQ(game.screenGame.x, 3) << "the cursor is back on the first mark";
  EXPECT_EQ(game.screenGame.y, 1);
  EXPECT_EQ(cell(1, 1), 'C');
  EXPECT_EQ(cell(2, 1), 'A');
  EXPECT_EQ(cell(3, 1), 'T' + cursorMark);
  EXPECT_EQ(attributeOf(1, 1), attribute(settings.textColours));
}

TEST_F(GameTest, WordMarkedFirstThenLastLetterIsFound) {
  pushEnter();
  pushMoveTo(3, 1);
  pushEnter();
  play();
  EXPECT_EQ(game.screenGame.wordsLeft, 2);
  // A found word is recorded by setting its step to 0. The fixture hides CAR before CAT and
  // numbers from 1, so CAT is word 2; CAR keeps its step of 5, one row of the grid.
  EXPECT_EQ(generatorState.PuzzleGrid.hiddenWords[2].step, 0);
  EXPECT_NE(generatorState.PuzzleGrid.hiddenWords[1].step, 0);
  EXPECT_EQ(cell(1, 1), 'C' + foundMark);
  EXPECT_EQ(cell(2, 1), 'A' + foundMark);
  // Both marks add up in one cell: 84 + 64 + 96 = 244. The colours combine in the same way, the
  // foreground of a mark on the background of a found word.
  EXPECT_EQ(cell(3, 1), 'T' + foundMark + cursorMark) << "the cursor stays on the last letter";
  EXPECT_EQ(attributeOf(1, 1), attribute(settings.headingColours));
  EXPECT_EQ(attributeOf(2, 1), attribute(settings.headingColours));
  EXPECT_EQ(attributeOf(3, 1),
            attribute({settings.markedColours.foreground, settings.headingColours.background}));
  EXPECT_EQ(cell(1, 2), 'A') << "CAR is still to be found";
}

// Only the cursor mark may go when the cursor moves on: 244 - 96 = 148 is still a found T.
TEST_F(GameTest, FoundLastLetterReturnsToTheFoundColoursWhenTheCursorLeaves) {
  pushEnter();
  pushMoveTo(3, 1);
  pushEnter();
  fake.pushExtended(scan::down);
  play();
  EXPECT_EQ(cell(3, 1), 'T' + foundMark);
  EXPECT_EQ(fake.textAt(screenColumn(3), screenRow(1), 1), "T");
  EXPECT_EQ(attributeOf(3, 1), attribute(settings.headingColours));
}

// After the first Enter the start cell keeps its mark although the cursor is elsewhere. The Enter
// that closes the word list must not count as the second mark, which is why the stage is still
// expected to be 1.
TEST_F(GameTest, StartMarkStaysVisibleWhileTheCursorMovesAndThroughTheList) {
  pushEnter();
  fake.pushExtended(scan::down);
  fake.pushKey(platform::scan::f1);          // the scan code alone
  fake.pushKey(platform::character::enter);  // closes the list
  play();
  EXPECT_EQ(game.screenGame.stage, 1);
  EXPECT_EQ(cell(1, 1), 'C' + cursorMark);
  EXPECT_EQ(attributeOf(1, 1), attribute(settings.markedColours));
  EXPECT_EQ(fake.textAt(screenColumn(1), screenRow(1), 1), "C");
}

TEST_F(GameTest, WrongPairBringsTheCursorBackToTheFirstMark) {
  pushMoveTo(2, 1);
  pushEnter();
  // Two diagonal steps lead from 2, 1 to 4, 3, the filler h. No hidden word runs between these
  // cells, so the pair is rejected and h must drop back to 104.
  fake.pushExtended(scan::pageDown);
  fake.pushExtended(scan::pageDown);
  pushEnter();
  play();
  EXPECT_EQ(game.screenGame.x, 2);
  EXPECT_EQ(game.screenGame.y, 1);
  EXPECT_EQ(cell(2, 1), 'A' + cursorMark);
  EXPECT_LT(cell(4, 3), 123) << "no mark left on the second cell";
  EXPECT_EQ(game.screenGame.wordsLeft, 3);
}

// Start mark and cursor share one cell here, yet the mark counts once: 'c' + 96 = 195. Dropping
// the pair must not strip it, as the cursor is still there.
TEST_F(GameTest, EnterTwiceOnOneCellFindsNothingAndKeepsTheCursor) {
  pushMoveTo(2, 2);
  pushEnter();
  pushEnter();
  play();
  EXPECT_EQ(game.screenGame.x, 2);
  EXPECT_EQ(game.screenGame.y, 2);
  EXPECT_EQ(cell(2, 2), 'c' + cursorMark);
  EXPECT_EQ(game.screenGame.wordsLeft, 3);
}

TEST_F(GameTest, FoundWordMatchesNoLonger) {
  // The second round marks the same two letters again. It needs the jump to 1, 1 first, because
  // the moves that follow are relative and the first round ends on 3, 1.
  for (int round = 0; round < 2; ++round) {
    fake.pushExtended(scan::ctrlHome);
    pushEnter();
    pushMoveTo(3, 1);
    pushEnter();
  }
  play();
  EXPECT_EQ(game.screenGame.wordsLeft, 2);
  EXPECT_EQ(game.screenGame.x, 1) << "a wrong pair now: back on the first mark";
  // The rejected pair takes nothing from the found word: C holds 67 + 64 + 96 = 227 with the
  // cursor on it, and T stays at 148.
  EXPECT_EQ(cell(1, 1), 'C' + foundMark + cursorMark);
  EXPECT_EQ(cell(3, 1), 'T' + foundMark);
}

TEST_F(GameTest, CrossingLettersKeepTheFoundColours) {
  pushEnter();  // CAT first
  pushMoveTo(3, 1);
  pushEnter();
  fake.pushExtended(scan::ctrlHome);  // then CAR, which shares the C
  pushEnter();
  fake.pushExtended(scan::down);
  fake.pushExtended(scan::down);
  pushEnter();
  // Moves the cursor off the R, which would otherwise show the mixed colours of a found letter
  // under the cursor.
  fake.pushExtended(scan::right);
  play();
  EXPECT_EQ(game.screenGame.wordsLeft, 1);
  // The shared C takes the found mark once, although two words run through it. A second 64 would
  // make it 195, the value of a filler c under the cursor.
  EXPECT_EQ(cell(1, 1), 'C' + foundMark);
  EXPECT_EQ(cell(1, 2), 'A' + foundMark);
  EXPECT_EQ(cell(1, 3), 'R' + foundMark);
  for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}}) {
    EXPECT_EQ(attributeOf(x, y), attribute(settings.headingColours)) << x << ", " << y;
  }
}

// The blank is stored as 32 and not as a free cell, so fillRest leaves it alone. It sits in column
// 3 of row 4, between the two halves of the word.
TEST_F(GameTest, BlankOfAWordStaysABlankWhenFoundAndUnderTheCursor) {
  struct Case {
    const char* what;
    bool found;
    int leftFromLastLetter;  // the blank is two cells left of the last letter
    ColourPair blankColours;
  };
  const Case cases[] = {
      {"under the cursor", false, 2, settings.markedColours},
      {"found", true, 3, settings.headingColours},
      {"found, under the cursor",
       true,
       2,
       {settings.markedColours.foreground, settings.headingColours.background}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    closeAllWindows();
    useGrid(6, 5);
    hide("AB CD", 1, 4, 1, 0);
    hide("EF", 1, 1, 1, 0);  // still to find, so that the game goes on
    fillRest("GHIJKLMNOPQRSTUVWXY");
    showPuzzle(generatorState.PuzzleGrid);
    pushMoveTo(1, 4);
    if (c.found) pushEnter();
    // The moves count from where the cursor is, so this goes four columns right along row 4 to the
    // last letter. From there two steps left reach the blank, and three steps pass it and stop on
    // B.
    pushMoveTo(5, 1);
    if (c.found) pushEnter();
    for (int i = 0; i < c.leftFromLastLetter; ++i) fake.pushExtended(scan::left);
    play();
    // Every letter takes two screen columns, so the blank of the word shows as three spaces
    // between B and C.
    EXPECT_EQ(fake.textAt(screenColumn(1), screenRow(4), 9), "A B   C D");
    EXPECT_EQ(attributeOf(3, 4), attribute(c.blankColours));
  }
}

}  // namespace
