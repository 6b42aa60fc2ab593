/*
 * Checks where a printout breaks into sheets by printing the same puzzle on paper of different
 * lengths and with different form feed codes. Each test changes the settings first, calls
 * printLines, and then looks at lines by their index in the whole printout. That index runs on
 * over the sheets, so a break adds four lines: the form feed and a blank, heading and blank.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "layout_fixture.h"
#include "settings/settings.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"

namespace {

const std::string dashes = " " + std::string(78, '-');

long countOf(const std::vector<std::string>& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

long formFeedsIn(const std::string& bytes) {
  return std::count(bytes.begin(), bytes.end(), '\x0C');
}

TEST_F(LayoutTest, WordListCrossingTheSheetGoesOnAfterTheContinuedHeading) {
  settings.paperLength = 26;
  number = 123;
  const std::vector<std::string> lines = printLines();
  EXPECT_EQ(lines[26], blanks(9) + "BANANA     DATE       LEMON      NECTARINE  PEAR" + blanks(18));
  EXPECT_EQ(lines[27], "\x0C");
  EXPECT_EQ(lines[28], "");
  EXPECT_EQ(lines[29], centred("MAZELOGRAF Nr.: 123 (Continued)", 24, 24));
  EXPECT_EQ(lines[30], "");
  EXPECT_EQ(lines[31], blanks(9) + "BLACKBERRY FIG        LIME       OLIVE      PLUM" + blanks(18));
  // The rest fits on the second sheet: only the closing form feed follows.
  EXPECT_EQ(lines[37], dashes);
  EXPECT_EQ(formFeedsIn(fake.printed), 2);
}

TEST_F(LayoutTest, SolutionBlockStaysWhenItFitsAndOtherwiseMovesWhole) {
  struct Case {
    std::int16_t paperLength;
    bool moves;
  };
  // The solution block takes nine lines, 33 to 41, so 42 lines just hold it and 41 are one too
  // few.
  for (const Case& c : {Case{42, false}, Case{41, true}, Case{34, true}}) {
    SCOPED_TRACE("paper length " + std::to_string(c.paperLength));
    settings.paperLength = c.paperLength;
    const std::vector<std::string> lines = printLines();
    EXPECT_EQ(lines[32], "");  // the line after the sentence, the last one counted
    // Moved, the block starts after the feed and three heading lines: 33 + 4 = 37.
    const std::size_t block = c.moves ? 37 : 33;
    if (c.moves) {
      EXPECT_EQ(lines[33], "\x0C");
      EXPECT_EQ(lines[35], centred("MAZELOGRAF Nr.: 7 (Continued)", 25, 25));
    }
    EXPECT_EQ(lines[block], dashes);
    EXPECT_EQ(lines[block + 1], centred(" S  O  L  U  T  I  O  N ", 28, 28));
    EXPECT_EQ(lines[block + 8], centred("SLOE", 38, 38));
    EXPECT_EQ(lines[block + 9], "\x0C");
    EXPECT_EQ(formFeedsIn(fake.printed), c.moves ? 2 : 1);
  }
}

TEST_F(LayoutTest, ShortPaperBreaksAfterEveryGroupButKeepsTheGridWhole) {
  settings.paperLength = 3;
  const std::vector<std::string> lines = printLines();
  EXPECT_EQ(lines[19], blanks(28) + "  Nr: 7");
  EXPECT_EQ(lines[20], "\x0C");
  // After the grid: 2 + 2 lines, 5 list rows, 2 + 2 lines, the moved solution, the closing feed.
  EXPECT_EQ(formFeedsIn(fake.printed), 12);
  // One heading fewer than feeds, because no sheet follows the closing one.
  EXPECT_EQ(countOf(lines, centred("MAZELOGRAF Nr.: 7 (Continued)", 25, 25)), 11);
}

TEST_F(LayoutTest, FormFeedCodeIsSentAsItsLowEightBits) {
  // 268 is 256 + 12, and 12 is the form feed character.
  settings.formFeedCode = 268;
  settings.paperLength = 26;
  const std::vector<std::string> lines = printLines();
  EXPECT_EQ(lines[27], "\x0C");
  EXPECT_EQ(fake.printed.substr(fake.printed.size() - 3), "\x0C\r\n");
  EXPECT_EQ(formFeedsIn(fake.printed), 2);
}

TEST_F(LayoutTest, OtherFormFeedCodeMarksEverySheet) {
  settings.formFeedCode = 1;
  settings.paperLength = 26;
  const std::vector<std::string> lines = printLines();
  EXPECT_EQ(lines[27], "\x01");
  EXPECT_EQ(lines.back(), "");
  // The closing code has a line end after it, so it is the element before the empty last one.
  EXPECT_EQ(lines[lines.size() - 2], "\x01");
  EXPECT_EQ(formFeedsIn(fake.printed), 0);
}

}  // namespace
