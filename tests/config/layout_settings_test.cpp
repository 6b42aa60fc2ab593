/*
 * Checks the dialogs for the puzzle sizes, the share of empty cells and the longest word, and the
 * menu that opens them. The tests move a mark along a scale and then read either the scale from
 * the screen or the value from the settings. A run that gives false has left its dialog open for
 * reading; Enter or Esc ends the dialog and gives true. Moves are stored as they are made, so Esc
 * does not take them back.
 */
#include "config/layout_settings.h"

#include <string>

#include "config_test.h"
#include "platform/keys/key_codes.h"
#include "platform/screen/text_screen.h"
#include "screen/keys.h"
#include "settings/settings.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

namespace {

// Text area of the full-screen size dialogs, and of the one-scale dialogs on rows 8 to 19.
constexpr AreaOrigin fullScreen{3, 4};
constexpr AreaOrigin scaleWindow{3, 11};

class LayoutTest : public ConfigTest {};

// The star row of a column scale: "." for every value, "*" under the current one.
std::string starRow(int current, int max, int min) {
  // One cell for each value, both ends included: 5 to 36 gives 32 cells.
  std::string row(max - min + 1, '.');
  // The first cell is min, so 10 on a scale from 5 is index 5. The current value must lie within
  // min and max, or the index falls outside the row.
  row[current - min] = '*';
  return row;
}

TEST_F(LayoutTest, ColumnScaleShowsTensAboveUnitsAndStarUnderCurrent) {
  EXPECT_FALSE(run(editScreenLayout));
  // Values 5 to 36 start right of x0 = 25.
  EXPECT_EQ(areaText(fullScreen, 26, 2, 32), "     111111111122222222223333333");
  EXPECT_EQ(areaText(fullScreen, 26, 3, 32), "56789012345678901234567890123456");
  EXPECT_EQ(areaText(fullScreen, 26, 4, 32), starRow(10, 36, 5));
  // The cells just outside the scale, left of 5 and right of 36, must stay blank.
  EXPECT_EQ(areaText(fullScreen, 25, 2, 1), " ");
  EXPECT_EQ(areaText(fullScreen, 58, 3, 1), " ");
}

TEST_F(LayoutTest, OneScaleDialogsCentreTheirShorterScales) {
  EXPECT_FALSE(run(editMaxWordLength));
  // The 15 values from 5 to 19 start at column 34, where the 32 values of the size dialogs start
  // at column 26.
  EXPECT_EQ(areaText(scaleWindow, 34, 3, 15), "567890123456789");
  // The standard maximum of 19 puts the star in the last place.
  EXPECT_EQ(areaText(scaleWindow, 34, 4, 15), starRow(19, 19, 5));
}

// A value of the row scale and the place in the text area where its entry begins.
struct RowEntry {
  int value, column, row;
};

TEST_F(LayoutTest, PrinterRowScaleFillsFourColumnsEachOneRowLower) {
  EXPECT_FALSE(run(editPrinterLayout));
  // A full column holds 15 values and the next starts 8 cells to the right and one row lower. So 8
  // to 22 take rows 2 to 16, and 23 begins at column 11, row 3.
  const RowEntry entries[] = {{8, 3, 2},   {22, 3, 16},  {23, 11, 3}, {37, 11, 17},
                              {38, 19, 4}, {52, 19, 18}, {53, 27, 5}, {55, 27, 7}};
  for (const RowEntry& entry : entries) {
    SCOPED_TRACE(entry.value);
    // Numbers are two places wide, so 8 reads " 8".
    const std::string number = (entry.value < 10 ? " " : "") + std::to_string(entry.value);
    EXPECT_EQ(areaText(fullScreen, entry.column, entry.row, 5), number + "-. ");
  }
  // The standard of 12 rows is the fifth entry of the first column, four rows below the 8.
  EXPECT_EQ(areaText(fullScreen, 3, 6, 5), "12-* ");
}

TEST_F(LayoutTest, RowEntriesAreFiveCharactersUnlessStarred) {
  openWindow({1, 1, 80, 25, 1, "t", "f"});
  // Fills the cells with "x" first, so that the ones drawRowScale leaves alone can be told from
  // the blanks it writes.
  for (int row = 2; row <= 3; ++row) {
    platform::gotoXY(3, row);
    platform::writeText("xxxxxx");
  }
  // Draws the values 8 to 16 with the star at 9.
  drawRowScale(9, 16, 8);
  // An entry without the star writes five cells, the last one blank, so the sixth keeps its "x".
  // The starred entry below writes four and leaves two.
  EXPECT_EQ(areaText(fullScreen, 3, 2, 6), " 8-. x");
  EXPECT_EQ(areaText(fullScreen, 3, 3, 6), " 9-*xx");
}

TEST_F(LayoutTest, MovingTheMarkWipesTheOldStar) {
  fake.pushExtended(platform::scan::down);
  fake.pushExtended(platform::scan::right);
  EXPECT_FALSE(run(editPrinterLayout));
  // The entry that loses the star is written again with its dot.
  EXPECT_EQ(areaText(fullScreen, 3, 6, 5), "12-. ");
  EXPECT_EQ(areaText(fullScreen, 3, 7, 5), "13-* ");
  EXPECT_EQ(areaText(fullScreen, 26, 4, 32), starRow(13, 36, 5));
  // Both values are stored although the dialog is still open: each step goes straight into the
  // settings.
  EXPECT_EQ(settings.printerRows, 13);
  EXPECT_EQ(settings.printerColumns, 13);
}

// A key script with the size it starts from, the size it should leave and the bells it should
// ring.
struct SizeCase {
  const char* keys;
  int startRows, startColumns, rows, columns, bells;
};

TEST_F(LayoutTest, ScreenSizeFollowsTheKeysAndStopsSilentlyAtTheBounds) {
  // "H", "P", "K", "M" and ";" arrive exactly as Up, Down, Left, Right and F1 do.
  const SizeCase cases[] = {
      {"PPM\r", 10, 10, 12, 11, 0}, {"HKK\x1b", 10, 10, 9, 8, 0}, {"H\r", 6, 10, 6, 10, 0},
      {"P\r", 16, 10, 16, 10, 0},   {"K\r", 10, 5, 10, 5, 0},     {"M\r", 10, 36, 10, 36, 0},
      {";\r", 16, 36, 10, 10, 0},   {"xa1 \r", 7, 7, 7, 7, 4},
  };
  // Rows run from 6 to 16 and columns from 5 to 36; a step beyond either end changes nothing and
  // rings no bell. "HKK" goes one row up and two columns left, from 10 by 10 to 9 by 8, and Esc
  // keeps that. The four wrong keys in the last case ring once each.
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.keys);
    settings.screenRows = static_cast<std::int16_t>(c.startRows);
    settings.screenColumns = static_cast<std::int16_t>(c.startColumns);
    fake.bellCount = 0;
    fake.pushKeys(c.keys);
    EXPECT_TRUE(run(editScreenLayout));
    EXPECT_EQ(settings.screenRows, c.rows);
    EXPECT_EQ(settings.screenColumns, c.columns);
    EXPECT_EQ(fake.bellCount, c.bells);
    EXPECT_EQ(windowDepth(), 0);
  }
}

TEST_F(LayoutTest, WrongKeysAreSilentWithTheBeepOff) {
  settings.beepOn = false;
  fake.pushKeys("xq\r");
  EXPECT_TRUE(run(editScreenLayout));
  EXPECT_EQ(fake.bellCount, 0);
}

TEST_F(LayoutTest, F1SetsTheStandardPrinterSizeWhateverItWas) {
  // Starts both marks far from the standard of 12, at the end of the row scale and the beginning
  // of the column scale.
  settings.printerRows = 55;
  settings.printerColumns = 5;
  fake.pushExtended(platform::scan::f1);
  EXPECT_FALSE(run(editPrinterLayout));
  EXPECT_EQ(areaText(fullScreen, 3, 6, 5), "12-* ");
  // The old place must have its dot back.
  EXPECT_EQ(areaText(fullScreen, 27, 7, 5), "55-. ");
  EXPECT_EQ(areaText(fullScreen, 26, 4, 32), starRow(12, 36, 5));
  // A second run of the dialog, left at once by Enter, must keep what F1 stored.
  fake.pushKeys("\r");
  EXPECT_TRUE(run(editPrinterLayout));
  EXPECT_EQ(settings.printerRows, 12);
  EXPECT_EQ(settings.printerColumns, 12);
}

// The percentage in the settings before and after the keys; the scale itself shows 100 minus that
// number.
struct PercentageCase {
  int stored;
  std::string keys;
  int storedAfter;
};

TEST_F(LayoutTest, EmptyCellPercentageIsShownAndStoredAsOneHundredMinus) {
  const PercentageCase cases[] = {
      {100, std::string(10, 'M') + "\r", 90}, {100, "\r", 100}, {100, "K\r", 100},
      {100, std::string(20, 'M') + "\r", 85}, {90, ";\r", 100}, {85, "M\x1b", 85},
  };
  // Ten steps right from a stored 100 move the scale from 0 to 10 and store 90. Twenty stop at the
  // end of the scale, 15, and store 85; a step left from 0 stays there. None of these stops rings
  // a bell.
  for (const PercentageCase& c : cases) {
    SCOPED_TRACE(c.keys + " from " + std::to_string(c.stored));
    settings.emptyCellPercentage = static_cast<std::int16_t>(c.stored);
    fake.bellCount = 0;
    fake.pushKeys(c.keys);
    EXPECT_TRUE(run(editEmptyPercentage));
    EXPECT_EQ(settings.emptyCellPercentage, c.storedAfter);
    EXPECT_EQ(fake.bellCount, 0);
  }
}

TEST_F(LayoutTest, EmptyCellScaleShowsTheUsersPercentage) {
  settings.emptyCellPercentage = 90;
  EXPECT_FALSE(run(editEmptyPercentage));
  // Values 0 to 15 start right of x0 = 35.
  EXPECT_EQ(areaText(scaleWindow, 36, 2, 16), "          111111");
  EXPECT_EQ(areaText(scaleWindow, 36, 3, 16), "0123456789012345");
  // A stored 90 is shown as 10, which is index 10 on a scale that starts at 0.
  EXPECT_EQ(areaText(scaleWindow, 36, 4, 16), starRow(10, 15, 0));
}

// The longest loaded word and the number of steps left from 19, then the chosen maximum and the
// effective one that should follow.
struct WordLengthCase {
  int longest;
  int lefts;
  int maximum, effective;
};

TEST_F(LayoutTest, EffectiveMaximumNeverExceedsTheLongestLoadedWord) {
  const WordLengthCase cases[] = {{5, 12, 7, 5}, {12, 14, 5, 5}, {12, 20, 5, 5}, {19, 0, 19, 19}};
  // The effective maximum is the smaller of the chosen maximum and the longest word: 12 steps from
  // 19 give 7, but with a longest word of 5 it becomes 5. Twenty steps stop at 5, the low end of
  // the scale.
  for (const WordLengthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "longest " << c.longest << ", lefts " << c.lefts);
    settings.maxWordLength = 19;
    storageState.longestWord = static_cast<std::int16_t>(c.longest);
    // A value that no case expects, so that even the case without a step shows that the dialog
    // sets it.
    storageState.effectiveMaxWordLength = 1;
    fake.pushKeys(std::string(c.lefts, 'K') + "\r");
    EXPECT_TRUE(run(editMaxWordLength));
    EXPECT_EQ(settings.maxWordLength, c.maximum);
    EXPECT_EQ(storageState.effectiveMaxWordLength, c.effective);
  }
}

TEST_F(LayoutTest, LayoutMenuRunsItsDialogsAndBeepsAtOtherKeys) {
  fake.pushKeys("59x");
  EXPECT_FALSE(run(runLayoutMenu));
  EXPECT_EQ(fake.bellCount, 3);
  EXPECT_NE(fake.rowText(6).find(" MAZELOGRAF PUZZLE LAYOUT "), std::string::npos);
  EXPECT_EQ(areaText({7, 8}, 5, 4, 38), "3. Set maximum length of puzzle words.");
  closeAllWindows();
  fake.pushKeys("2");
  // The full-screen dialog that 2 opened is still waiting, so its heading can be read on row 2.
  EXPECT_FALSE(run(runLayoutMenu));
  EXPECT_NE(fake.rowText(2).find(" CHANGE PRINTER PUZZLE LAYOUT "), std::string::npos);
  closeAllWindows();
  for (const char* leave : {"0", "\x1b", "\r"}) {
    SCOPED_TRACE(static_cast<int>(leave[0]));
    // 1 opens the screen size dialog, P adds a row and Enter closes it; the key pushed next then
    // leaves the menu.
    fake.pushKeys("1P\r");
    fake.pushKeys(leave);
    EXPECT_TRUE(run(runLayoutMenu));
    EXPECT_EQ(windowDepth(), 0);
  }
  // Three passes of one row each take the standard 10 to 13.
  EXPECT_EQ(settings.screenRows, 13);
}

}  // namespace
