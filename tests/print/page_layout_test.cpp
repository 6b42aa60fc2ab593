#include "print/page_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "layout_fixture.h"
#include "settings/settings.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

namespace {

std::string centredAlone(int width, const std::string& text) {
  // The width has to be stored before currentPageSettings reads it, and it stays in the settings
  // after the call.
  settings.paperWidth = static_cast<std::int16_t>(width);
  return centredLine(currentPageSettings(), text) + "\r\n";
}

TEST_F(LayoutTest, CentringGivesEqualBlanksAndFillsTheLine) {
  struct Case {
    int width;
    std::string text;
    std::string expected;
  };
  // Each side gets half the free width, rounded down: ODD on 80 leaves 77, so 38 and 38 make a
  // line of 79, while EVEN leaves 76 and fills all 80.
  const std::vector<Case> cases = {
      {80, "ODD", blanks(38) + "ODD" + blanks(38)},    // odd on even width: W - 1
      {80, "EVEN", blanks(38) + "EVEN" + blanks(38)},  // even on even width: W
      {21, "ODD", blanks(9) + "ODD" + blanks(9)},
      {21, "EVEN", blanks(8) + "EVEN" + blanks(8)},
      {21, std::string(20, 'X'), std::string(20, 'X') + " "},  // W - 1 gets one trailing blank
      {21, std::string(25, 'X'), std::string(25, 'X')},        // longer stays as it is
      {80, std::string(90, 'X'), std::string(80, 'X')},        // cut to 80 first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width) + ", text \"" + c.text + "\"");
    EXPECT_EQ(centredAlone(c.width, c.text), c.expected + "\r\n");
  }
}

TEST_F(LayoutTest, RandomLettersHaveNoPlusAndNoSolution) {
  setMessageWords({});
  // The random-letters sentence is reached with no message words and a single blank as their
  // subject.
  generatorState.PuzzleGrid.messageSubjectDescription = " ";
  const std::vector<std::string> lines = printLines();
  EXPECT_EQ(lines[2], centred(" 25   F R U I T ", 32, 32));
  // The test stops here on another count, since the lines up to 33 are read below.
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(lines[28],
            blanks(9) + "CHERRY     GRAPE      LYCHEE     ORANGE     QUINCE" + blanks(16));
  EXPECT_EQ(lines[29], "");
  EXPECT_EQ(lines[30], centred("The remaining letters are at random.", 22, 22));
  EXPECT_EQ(lines[31], "");
  EXPECT_EQ(lines[32], "\x0C");
  EXPECT_EQ(lines[33], "");
}

TEST_F(LayoutTest, SentenceSaysOtherOnlyForTheOwnSubjectAndCountsWords) {
  struct Case {
    std::vector<std::string> words;
    std::string messageSubject;
    std::string sentence;
  };
  const std::vector<Case> cases = {
      {{"SLOE"}, "FRUIT", "1 other word from the subject FRUIT"},
      {{"LEEK", "KALE"}, "VEGETABLES", "2 words from the subject VEGETABLES"},
      {{"LEEK"}, "VEGETABLES", "1 word from the subject VEGETABLES"},
      {{"SLOE"}, "Fruit", "1 word from the subject Fruit"},  // case counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    setMessageWords(c.words);
    generatorState.PuzzleGrid.messageSubjectDescription = c.messageSubject;
    const std::vector<std::string> lines = printLines();
    // The search goes by part of the line, so the expected sentence needs no centring blanks.
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(c.sentence) != std::string::npos;
    });
    ASSERT_NE(found, lines.end());
    EXPECT_EQ(found - lines.begin(), 31);
    EXPECT_EQ(lines[30], centred("The remaining letters form ", 26, 26));
  }
}

TEST_F(LayoutTest, HeadingCountsHiddenAndMessageWordsRightAligned) {
  setHiddenWords(std::vector<std::string>(7, "PEAR"));
  setMessageWords(std::vector<std::string>(12, "FIG"));
  generatorState.PuzzleGrid.puzzleSubjectDescription = "NUTS";
  // Both counts are set in three places: 7 has two blanks before it, and 12 has one besides the
  // blank after the plus.
  EXPECT_EQ(printLines()[2], centred("  7   N U T S   +  12", 29, 29));
}

TEST_F(LayoutTest, WordListRunsDownTheColumns) {
  storageState.effectiveMaxWordLength = 19;  // 80 / 21: three columns of 20
  setHiddenWords({"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN"});
  const std::vector<std::string> lines = printLines();
  auto cell = [](const std::string& word) {
    return word + blanks(20 - static_cast<int>(word.size()));
  };
  // Seven words in three columns need three rows, filled downwards, so SEVEN stands alone in the
  // third column. The columns take 60 of 80 characters; the left margin is half the rest plus two,
  // 10 + 2 = 12.
  EXPECT_EQ(lines[24], blanks(12) + cell("ONE") + cell("FOUR") + cell("SEVEN"));
  // A column with no word left is still filled with blanks to its width.
  EXPECT_EQ(lines[25], blanks(12) + cell("TWO") + cell("FIVE") + cell(""));
  EXPECT_EQ(lines[26], blanks(12) + cell("THREE") + cell("SIX") + cell(""));
  EXPECT_EQ(lines[27], "");
}

TEST_F(LayoutTest, WordCellsAreCutToTheirWidth) {
  storageState.effectiveMaxWordLength = 5;  // 80 / 7: eleven columns of 6
  setHiddenWords({"BLACKBERRY", "FIG"});
  // A word cut to the full 6 characters leaves no gap, so FIG follows directly; the nine unused
  // columns give the 54 blanks.
  EXPECT_EQ(printLines()[24], blanks(9) + "BLACKBFIG   " + blanks(54));
}

TEST_F(LayoutTest, FrameStylesKeepTheLayout) {
  struct Case {
    std::int16_t style;
    std::string top, row, bottom;
  };
  // Twelve letters with a blank around each make 12 * 2 + 1 = 25 characters, the length of the
  // border between its corners.
  const std::string row = " A P P L E R A I S I N B ";
  const std::vector<Case> cases = {
      {2, "\xC9" + std::string(25, '\xCD') + "\xBB", "\xBA" + row + "\xBA",
       "\xC8" + std::string(25, '\xCD') + "\xBC"},
      {3, "+" + std::string(25, '-') + "+", "|" + row + "|", "+" + std::string(25, '-') + "+"},
      {4, blanks(27), " " + row + " ", blanks(27)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("frame style " + std::to_string(c.style));
    settings.frameStyle = c.style;
    // The style alone is not enough: the pieces are selected anew for each case before printing.
    selectFramePieces();
    const std::vector<std::string> lines = printLines();
    EXPECT_EQ(lines[5], blanks(28) + c.top);
    EXPECT_EQ(lines[6], blanks(28) + c.row);
    EXPECT_EQ(lines[18], blanks(28) + c.bottom);
    EXPECT_EQ(lines[19], blanks(28) + "  Nr: 7");
  }
}

TEST_F(LayoutTest, CellsPrintAsCapitalsBlanksAndAt) {
  generatorState.PuzzleGrid.cells[1] = 32;        // the blank of a hidden word
  generatorState.PuzzleGrid.cells[2] = 64;        // the blank of a message word
  generatorState.PuzzleGrid.cells[3] = 'P' + 96;  // a letter under a display mark
  // After the frame come the separating blank, the blank cell and another separating blank, then
  // the @ of cell 2; cell 3 holds 80 + 96 = 176 and prints as P.
  EXPECT_EQ(printLines()[6], blanks(28) + "\xB3   @ P L E R A I S I N B \xB3");
}

TEST_F(LayoutTest, GridMarginFollowsPaperWidthAndColumns) {
  settings.paperWidth = 21;
  // The cells keep their contents and are only read in rows of five, so the second row starts at
  // cell 6 and gives RAISI.
  generatorState.PuzzleGrid.columns = 5;
  generatorState.PuzzleGrid.rows = 8;
  storageState.effectiveMaxWordLength = 19;  // one column of 20 on 21 characters
  const std::vector<std::string> lines = printLines();
  EXPECT_EQ(lines[1], " " + std::string(19, '-'));
  // Five columns make a frame of 5 * 2 + 1 + 2 = 13 characters.
  EXPECT_EQ(lines[5], blanks(5) + "\xDA" + std::string(11, '\xC4') + "\xBF");
  EXPECT_EQ(lines[6], blanks(5) + "\xB3 A P P L E \xB3");
  EXPECT_EQ(lines[7], blanks(5) + "\xB3 R A I S I \xB3");
  // With four rows fewer the text after the grid moves up by four lines; this one is longer than
  // the paper is wide and stays whole.
  EXPECT_EQ(lines[18], " Following words are hidden in the MAZELOGRAF.");
  EXPECT_EQ(lines[20], blanks(2) + "APPLE" + blanks(15));
}

}  // namespace
