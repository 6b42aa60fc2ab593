// The stop question, the solution shown at the end, and a puzzle without hidden words.

#include <string>

#include "game_fixture.h"
#include "generator/generator_state.h"
#include "platform/keys/key_codes.h"
#include "screen/keys.h"
#include "screen/screen_state.h"

namespace {

// The script ends with the question unanswered, so the run stops while its window is still open
// and can be read from the screen.
TEST_F(GameTest, StopQuestionAsksInItsWindow) {
  fake.pushKey(platform::character::escape);
  play();
  EXPECT_NE(fake.rowText(12).find(" STOP FINDING MORE HIDDEN WORDS. "), std::string::npos);
  EXPECT_NE(fake.rowText(18).find(" Do you want to stop with this MAZELOGRAF ? "),
            std::string::npos);
  // Text area from column 17, row 14: the prompt at its column 18 of line 2.
  EXPECT_EQ(fake.textAt(34, 15, 18), "Enter 'Y' to quit.");
}

// Every answer must be used up by the question, a second Escape and Enter included. If 'Q' reached
// the game it would act as page down, and the last key would then leave the cursor in column 3
// instead of 2.
TEST_F(GameTest, StopQuestionGoesOnForAnyKeyButYes) {
  for (const char answer : {'n', 'N', '\r', '\x1b', 'Q'}) {
    fake.pushKey(platform::character::escape);
    fake.pushKey(static_cast<std::uint8_t>(answer));
  }
  fake.pushExtended(scan::right);
  play();
  EXPECT_EQ(game.screenGame.wordsLeft, 3);
  EXPECT_EQ(game.screenGame.x, 2);
  EXPECT_EQ(fake.screenText().find("STOP FINDING"), std::string::npos);
}

// Calls findWords directly, since play() expects a game that is still waiting for a key. The three
// keys ask the question, answer it and close the solution.
TEST_F(GameTest, YesEndsTheGameAndAKeyAfterTheSolutionClosesBothWindows) {
  // Taken while the puzzle is on screen, so it is the depth that must remain once its two windows
  // are gone. A question window left open would also break the count.
  const int depthBelow = screenState.windowStack.windowDepth - 2;
  fake.pushKey(platform::character::escape);
  fake.pushKey('y');
  fake.pushKey(' ');
  EXPECT_TRUE(run([this] { findWords(game); }));
  // Stopping sets the count to 0 even though no word was found.
  EXPECT_EQ(game.screenGame.wordsLeft, 0);
  EXPECT_EQ(screenState.windowStack.windowDepth, depthBelow);
}

}  // namespace

namespace {

class GameEndTest : public GameTest {
 protected:
  // Relies on the cursor being at 1, 1 and leaves it on the T at 3, 1, with two words still to
  // find.
  void findCat() {
    pushEnter();
    pushMoveTo(3, 1);
    pushEnter();
  }
  // Only queues the keys. A play() after it ends at the wait that follows the solution, so the
  // tests can examine the solution while it is still displayed.
  void stop() {
    fake.pushKey(platform::character::escape);
    fake.pushKey('y');
  }
  // The six grid rows as shown, two screen columns a letter.
  std::string gridRow(int y) const { return fake.textAt(screenColumn(1), screenRow(y), 9); }
};

// Without message words the filler letters are cleared to 32 and all the hidden words stay, found
// or not. Only the colours tell them apart: CAT in the heading colours, the A of CAR in the text
// colours.
TEST_F(GameEndTest, SolutionShowsTheHiddenWordsWhenTheLettersAreRandom) {
  findCat();
  stop();
  play();
  const char* expected[] = {"C A T    ", "A        ", "R R      ",
                            "    M    ", "         ", "         "};
  for (int y = 1; y <= 6; ++y) EXPECT_EQ(gridRow(y), expected[y - 1]) << "row " << y;
  EXPECT_EQ(attributeOf(2, 1), attribute(settings.headingColours)) << "found in CAT";
  EXPECT_EQ(attributeOf(1, 2), attribute(settings.textColours)) << "not found";
  EXPECT_EQ(attributeOf(4, 1), attribute(settings.textColours)) << "cleared";
  EXPECT_EQ(cell(4, 1), 32);
}

// With message words it is the other way round: the hidden words are cleared and the fillers stay,
// shown as capitals in the marked colours. Row 4 holds j k M l m and so becomes J K, a gap, L M.
TEST_F(GameEndTest, SolutionShowsOnlyTheMessageLettersWhenTheyFormWords) {
  generatorState.PuzzleGrid.messageWordCount = 1;
  findCat();
  stop();
  play();
  EXPECT_EQ(gridRow(1), "      A B");
  EXPECT_EQ(gridRow(2), "  C D E F");
  EXPECT_EQ(gridRow(4), "J K   L M");
  EXPECT_EQ(attributeOf(4, 1), attribute(settings.markedColours));
  EXPECT_EQ(cell(1, 1), 32) << "found letters are cleared as well";
  EXPECT_EQ(cell(1, 2), 32);
}

TEST_F(GameEndTest, StartMarkLeftByTheStopQuestionDoesNotHideItsLetter) {
  generatorState.PuzzleGrid.messageWordCount = 1;
  pushMoveTo(4, 1);
  pushEnter();  // a start mark on the filler letter a
  fake.pushExtended(scan::down);
  stop();
  play();
  EXPECT_EQ(gridRow(1), "      A B");
  // The solution highlights a message letter with the same mark that the pending start mark has
  // already put here. It must be there once, 97 + 96 = 193, or the value would leave the range of
  // marked letters.
  EXPECT_EQ(cell(4, 1), 'a' + cursorMark);
  EXPECT_EQ(attributeOf(4, 1), attribute(settings.markedColours));
}

TEST_F(GameEndTest, KeyAfterTheSolutionIsReadWholeAndNotLogged) {
  for (const bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "a key without a character" : "a character key");
    startGame();
    stop();
    extended ? fake.pushExtended(scan::right) : fake.pushKey('x');
    // Cleared just before the run, so that the log holds only what this round reads: Escape and y,
    // but not the key that closes the solution.
    screenState.keyLog.clear();
    EXPECT_TRUE(run([this] { findWords(game); }));
    EXPECT_EQ(screenState.keyLog, U"\x1by") << "only the keys of the game";
    char next = 0;
    // Nothing may remain in the queue, or the rest of the closing key would be taken as a choice
    // in the menu.
    EXPECT_FALSE(pollKey(next)) << "left for the menu: " << int(next);
  }
}

TEST_F(GameEndTest, FindingTheLastWordEndsTheGame) {
  findCat();
  fake.pushExtended(scan::ctrlHome);  // CAR
  pushEnter();
  pushMoveTo(1, 3);
  pushEnter();
  // ARM starts on the A at 1, 2, which belongs to CAR as well, and ends two diagonal steps further
  // at 3, 4. That last Enter ends the game with no stop question.
  fake.pushExtended(scan::ctrlHome);  // ARM
  fake.pushExtended(scan::down);
  pushEnter();
  fake.pushExtended(scan::pageDown);
  fake.pushExtended(scan::pageDown);
  pushEnter();
  play();  // waits on the solution
  EXPECT_EQ(game.screenGame.wordsLeft, 0);
  EXPECT_EQ(gridRow(2), "A        ");
  EXPECT_EQ(gridRow(3), "R R      ");
  EXPECT_EQ(attributeOf(3, 4), attribute(settings.headingColours));
  EXPECT_EQ(cell(3, 4), 'M' + foundMark) << "no cursor on the solution";
}

TEST_F(GameEndTest, PuzzleWithoutHiddenWordsTakesOneKeyThenShowsTheSolution) {
  useGrid(6, 5);
  // The ten letters repeat over the 30 cells, so row 1 reads M A Z E L.
  fillRest("MAZELOGRAF");
  generatorState.PuzzleGrid.messageWordCount = 1;
  closeAllWindows();
  showPuzzle(generatorState.PuzzleGrid);
  const int depthBelow = screenState.windowStack.windowDepth - 2;
  // No word is left from the outset, so the game takes this one key and goes to the solution,
  // where play() runs out of keys.
  fake.pushExtended(scan::right);
  play();
  EXPECT_EQ(game.screenGame.wordsLeft, 0);
  EXPECT_EQ(gridRow(1), "M A Z E L");
  EXPECT_EQ(attributeOf(1, 1), attribute(settings.markedColours));
  // The first run stopped with its windows still open, so findWords is called on them once more:
  // one key brings up the solution, the next closes both windows.
  fake.pushExtended(scan::right);
  fake.pushKey(' ');
  EXPECT_TRUE(run([this] { findWords(game); }));
  EXPECT_EQ(screenState.windowStack.windowDepth, depthBelow);
}

}  // namespace
