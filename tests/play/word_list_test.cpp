// The F1 window: its layout for every word length, its title and footer, its height and the
// scrolling of a list taller than the screen.

#include <string>

#include "generator/generator_state.h"
#include "platform/keys/key_codes.h"
#include "play_fixture.h"
#include "screen/screen_state.h"
#include "screen/windows.h"
#include "storage/storage_state.h"

namespace {

// Checks the list of hidden words that showWordList lays over the game, from the computed layout
// to the characters and attributes on the fake screen. The tests fill the generator's word table
// directly instead of generating a puzzle, then open the list with any keys already queued. The
// words left to find are kept apart from the table, so a test that marks a word as found must
// lower that count itself. Most of the positions checked follow from words running down the
// columns, with one blank between columns.
class WordListTest : public PlayTest {
 protected:
  // `count` hidden words "W001", "W002", ... (already in ascending order).
  void hideNumberedWords(int count) {
    for (int i = 1; i <= count; ++i) {
      char text[16];
      // The zeros keep text order equal to number order up to 999, so W002 comes before W010.
      std::snprintf(text, sizeof text, "W%03d", i);
      HiddenWord& word = generatorState.PuzzleGrid.hiddenWords[i];
      word.text = text;
      word.firstCell = word.lastCell = 1;
      // A step other than 0 leaves the word still to be found; 0 marks it as found.
      word.step = 1;
    }
    generatorState.PuzzleGrid.hiddenWordCount = static_cast<std::int16_t>(count);
    game.screenGame.wordsLeft = static_cast<std::int16_t>(count);
  }
  // Opens the list and leaves it open, waiting for the next key.
  void showList() {
    EXPECT_FALSE(run([this] { showWordList(game); }));
  }
};

TEST_F(WordListTest, LayoutFollowsTheLongestWordLength) {
  struct Case {
    int length, words, perRow, listRows, leftColumn;
  };
  // The list lines are the words divided by the words per line, rounded up: 20 by 10 gives 2, 21
  // by 10 gives 3, and no words give 0. The cases of 57 and 58 words lie on either side of 19
  // lines, the most shown without scrolling.
  const Case cases[] = {
      {19, 7, 3, 3, 9},   {5, 7, 10, 1, 9},   {5, 20, 10, 2, 9}, {5, 21, 10, 3, 9},
      {19, 57, 3, 19, 9}, {19, 58, 3, 20, 9}, {8, 0, 7, 0, 7},   {1, 26, 25, 2, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("L = " + std::to_string(c.length) + ", " + std::to_string(c.words) + " words");
    const WordListLayout layout = wordListLayoutFor(c.length, c.words, 80);
    EXPECT_EQ(layout.perRow, c.perRow);
    EXPECT_EQ(layout.listRows, c.listRows);
    EXPECT_EQ(layout.leftColumn, c.leftColumn);
  }
}

TEST_F(WordListTest, TitleCountsTheWordsStillToFind) {
  // The number is padded to three places, so the title keeps its length up to 999 except for the
  // plural S.
  EXPECT_EQ(wordListTitle(2), "STILL   2 WORDS TO FIND.");
  EXPECT_EQ(wordListTitle(1), "STILL   1 WORD TO FIND.");
  EXPECT_EQ(wordListTitle(120), "STILL 120 WORDS TO FIND.");
}

TEST_F(WordListTest, WordsRunDownTheColumnsFoundOnesHighlighted) {
  // Heading and text colours must differ here, or the highlight could not be told from plain text.
  useDistinctColours();
  storageState.effectiveMaxWordLength = 5;
  hideNumberedWords(12);  // 10 a line: 2 list lines
  generatorState.PuzzleGrid.hiddenWords[4].step = 0;
  game.screenGame.wordsLeft = 11;
  showList();
  // Two lines shown as three, rows 9 to 17: text area rows 12 to 14, columns 3 to 77.
  EXPECT_NE(fake.rowText(10).find("STILL  11 WORDS TO FIND."), std::string::npos);
  EXPECT_NE(fake.rowText(16).find("Hit ENTER to return."), std::string::npos);
  EXPECT_EQ(fake.textAt(1, 9, 1), "╔");
  EXPECT_EQ(fake.textAt(1, 17, 1), "╚");
  // The text area starts at column 3 and the left column 9 counts from 1, so the first word stands
  // at column 11.
  const int first = 3 + 9 - 1;
  // Each word takes six columns, five for the longest length and one blank. Twelve words on two
  // lines fill six of the ten possible columns.
  EXPECT_EQ(fake.textAt(first, 12, 60),
            "W001  W003  W005  W007  W009  W011                          ");
  EXPECT_EQ(fake.textAt(first, 13, 60),
            "W002  W004  W006  W008  W010  W012                          ");
  EXPECT_EQ(fake.textAt(first, 14, 60), std::string(60, ' '));
  EXPECT_EQ(fake.attributeAt(first + 6, 13), attribute(settings.headingColours)) << "W004";
  // W004 has four letters in a field of five, and the highlight covers the whole field but not the
  // blank after it.
  EXPECT_EQ(fake.attributeAt(first + 10, 13), attribute(settings.headingColours)) << "its fill";
  EXPECT_EQ(fake.attributeAt(first + 11, 13), attribute(settings.textColours)) << "the blank after";
  EXPECT_EQ(fake.attributeAt(first, 13), attribute(settings.textColours)) << "W002";
}

TEST_F(WordListTest, FullHeightWindowWithoutScrollingAtNineteenLines) {
  hideNumberedWords(57);
  showList();
  EXPECT_EQ(fake.textAt(1, 1, 1), "╔");
  EXPECT_EQ(fake.textAt(1, 25, 1), "╚");
  EXPECT_NE(fake.rowText(24).find("Hit ENTER to return."), std::string::npos);
  EXPECT_EQ(fake.textAt(11, 4, 4), "W001");
  EXPECT_EQ(fake.textAt(11, 22, 4), "W019");
  // Three full columns of 19 lines end with word 3 * 19 = 57 in the bottom right place.
  EXPECT_EQ(fake.textAt(51, 22, 4), "W057");
}

TEST_F(WordListTest, TwentyLinesScrollWithTheCursorKeys) {
  hideNumberedWords(58);
  // 58 words at three a line need 20 lines, one more than fits, so one key press reaches the end.
  fake.pushExtended(platform::scan::down);
  showList();
  EXPECT_NE(fake.rowText(24).find("Use Crsr-Up and Crsr-Dn to scroll the windoww."),
            std::string::npos);
  EXPECT_EQ(fake.textAt(11, 4, 4), "W002");
  EXPECT_EQ(fake.textAt(11, 22, 4), "W020");
  EXPECT_EQ(fake.textAt(31, 22, 4), "W040");
  // The last line of the third column would hold word 60, which does not exist, so it must be
  // cleared.
  EXPECT_EQ(fake.textAt(51, 22, 4), "    ");
  EXPECT_EQ(fake.textAt(51, 20, 4), "W058");
  EXPECT_EQ(fake.textAt(1, 23, 1), "╠") << "the frame below the text area is untouched";
}

TEST_F(WordListTest, ScrollingStopsAtBothEnds) {
  hideNumberedWords(58);
  // Only one step of scrolling is possible, so the first Up, the second Down and the last Up must
  // change nothing.
  for (auto code : {platform::scan::up, platform::scan::down, platform::scan::down,
                    platform::scan::up, platform::scan::up})
    fake.pushExtended(code);
  showList();
  EXPECT_EQ(fake.textAt(11, 4, 4), "W001");
  EXPECT_EQ(fake.textAt(11, 22, 4), "W019");
  // A cursor key at either end is ignored silently, unlike a key the list does not know.
  EXPECT_EQ(fake.bellCount, 0);
}

TEST_F(WordListTest, EnterEscAndF1CloseTheListOtherKeysBeep) {
  hideNumberedWords(3);
  const std::string before = fake.screenText();
  for (std::uint8_t closing :
       {platform::character::enter, platform::character::escape, platform::scan::f1}) {
    SCOPED_TRACE("key code " + std::to_string(closing));
    fake.pushKey('x');
    fake.pushKey(closing);
    // The count is taken before the list reads its keys, so the one extra beep is for x and the
    // closing key adds none.
    const int bells = fake.bellCount;
    EXPECT_TRUE(run([this] { showWordList(game); }));
    EXPECT_EQ(fake.bellCount, bells + 1);
    EXPECT_EQ(fake.screenText(), before);
    EXPECT_EQ(screenState.windowStack.windowDepth, 0);
  }
}

}  // namespace
