/*
 * Checks the dialogs for the form feed code, the paper size and the frame style, and the printer
 * menu above them. The number fields open with the stored value already in their three places, so
 * a script that enters a new number usually sends Ctrl-X first to empty the field. Enter stores an
 * accepted number; an empty field, a zero or Esc keeps the old one. The frame style dialog has no
 * field and acts on a single key.
 */
#include "config/printer_settings.h"

#include <string>

#include "config_test.h"
#include "platform/keys/key_codes.h"
#include "screen/keys.h"
#include "screen/screen_state.h"
#include "settings/settings.h"

namespace {

constexpr AreaOrigin formFeedArea{8, 8};
constexpr AreaOrigin frameStyleArea{8, 11};

class PrinterTest : public ConfigTest {};

TEST_F(PrinterTest, FormFeedFieldStartsWithTheValueRightAligned) {
  EXPECT_FALSE(run(editFormFeed));
  EXPECT_EQ(areaText(formFeedArea, 3, 2, 33), "Enter Ascii-value for FORMFEED : ");
  EXPECT_EQ(areaText(formFeedArea, 42, 2, 3), " 12");
  EXPECT_EQ(areaAttribute(formFeedArea, 42, 2), attribute(7, 0));
}

struct NumberCase {
  std::string keys;
  int stored;
};

TEST_F(PrinterTest, FormFeedTakesOneTo999AndKeepsItsValueOnEscEmptyOrZero) {
  // Ctrl-X, which empties the field before new digits are typed.
  const std::string clear(1, key::ctrlX);
  // Backspace takes the 2 off " 12", so a 7 after it gives 17. That literal is in two parts
  // because "7" would otherwise be read as one more digit of the hex escape.
  const NumberCase cases[] = {
      {"\r", 12},
      {clear + "13\r", 13},
      {clear + "\r", 12},
      {clear + "0\r", 12},
      {clear + "000\r", 12},
      {clear + "45\x1b", 12},
      {"\x08"
       "7\r",
       17},
      {clear + "268\r", 268},
      {clear + "999\r", 999},
      {"5\r", 12},  // the full field takes no more digits
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.keys);
    // Each case starts from 12, so a result of 12 means that the old value was kept.
    settings.formFeedCode = 12;
    fake.pushKeys(c.keys);
    EXPECT_TRUE(run(editFormFeed));
    EXPECT_EQ(settings.formFeedCode, c.stored);
    EXPECT_EQ(windowDepth(), 0);
  }
}

TEST_F(PrinterTest, KeysTypedBeforeTheDialogDoNotReachTheField) {
  // Puts Ctrl-X and 99 in the log before the dialog opens. If the field took them, Enter would
  // store 99 instead of keeping 66.
  screenState.keyLog =
      U"\x18"
      U"99";
  fake.pushKeys("\r");
  EXPECT_TRUE(run(editPaperLength));
  EXPECT_EQ(settings.paperLength, 66);
}

TEST_F(PrinterTest, PaperLengthFieldCoversThePromptsClosingColon) {
  EXPECT_FALSE(run(editPaperLength));
  // These 38 cells run from column 6 to 43, and the last three of them are the field.
  EXPECT_EQ(areaText({17, 8}, 6, 2, 38), "Enter the number of line per sheet  66");
  EXPECT_EQ(areaText({17, 8}, 41, 2, 3), " 66");
}

// The digits typed over a stored width of 50, the width expected afterwards and the bells.
struct WidthCase {
  const char* digits;
  int stored, bells;
};

TEST_F(PrinterTest, PaperWidthOutsideTheLaidOutRangeBeepsAndKeepsTheValue) {
  const WidthCase cases[] = {{"21", 21, 0}, {"80", 80, 0},  {"40", 40, 0}, {"20", 50, 1},
                             {"81", 50, 1}, {"999", 50, 1}, {"1", 50, 1},  {"0", 50, 0}};
  // Widths from 21 to 80 are taken; 20 and 81 ring and leave 50. A zero leaves 50 as well but
  // without a bell, since it counts as no entry.
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.digits);
    settings.paperWidth = 50;
    fake.bellCount = 0;
    fake.pushKey(key::ctrlX);
    fake.pushKeys(std::string(c.digits) + "\r");
    EXPECT_TRUE(run(editPaperWidth));
    EXPECT_EQ(settings.paperWidth, c.stored);
    EXPECT_EQ(fake.bellCount, c.bells);
  }
}

TEST_F(PrinterTest, FrameStyleDialogStarsTheCurrentStyle) {
  settings.frameStyle = 3;
  EXPECT_FALSE(run(chooseFrameStyle));
  // The star for style n stands on row n + 1, so style 3 is on row 4 and the rows checked below
  // must show a blank there.
  EXPECT_EQ(areaText(frameStyleArea, 1, 4, 46), "  *   3.  Standard ASCII-characters (+,- en |)");
  for (int row : {3, 5, 6}) EXPECT_EQ(areaText(frameStyleArea, 3, row, 1), " ");
  EXPECT_EQ(areaText(frameStyleArea, 1, 2, 43), "      1.  IBM-character set (single lines).");
  EXPECT_EQ(areaText(frameStyleArea, 1, 5, 19), "      4.  NO frame.");
}

struct StyleCase {
  const char* keys;
  int style;
};

TEST_F(PrinterTest, FrameStyleTakesOneDigitAndItsPieces) {
  // ";" is F1: back to the standard style.
  const StyleCase cases[] = {{"1", 1}, {"2", 2},  {"4", 4},    {";", 1},
                             {"0", 3}, {"\r", 3}, {"\x1b", 3}, {"59ax2", 2}};
  // 0, Enter and Esc leave with style 3 unchanged. In "59ax2" the first four keys do nothing to
  // the style and the dialog waits on until the 2.
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.keys);
    settings.frameStyle = 3;
    // Sets the pieces for style 3 as well, since the cases that leave without a choice are checked
    // against them.
    selectFramePieces();
    fake.pushKeys(c.keys);
    EXPECT_TRUE(run(chooseFrameStyle));
    EXPECT_EQ(settings.frameStyle, c.style);
    EXPECT_EQ(settings.framePieces, frameStyleTable[c.style]);
  }
}

TEST_F(PrinterTest, FrameStyleBeepsAtOtherKeysAndWaitsOn) {
  fake.pushKeys("59aZ");
  EXPECT_FALSE(run(chooseFrameStyle));
  EXPECT_EQ(fake.bellCount, 4);
  EXPECT_EQ(windowDepth(), 1);
  EXPECT_EQ(settings.frameStyle, 1);
}

TEST_F(PrinterTest, F1KeyChoosesTheStandardStyle) {
  settings.frameStyle = 2;
  // F1 as an extended key, where the table above uses the character ";".
  fake.pushExtended(platform::scan::f1);
  EXPECT_TRUE(run(chooseFrameStyle));
  EXPECT_EQ(settings.frameStyle, 1);
  EXPECT_EQ(settings.framePieces, frameStyleTable[1]);
}

TEST_F(PrinterTest, PrinterMenuDispatchesItsFourDialogs) {
  fake.pushKeys("5x");
  EXPECT_FALSE(run(runPrinterMenu));
  EXPECT_EQ(fake.bellCount, 2);
  EXPECT_EQ(areaText({27, 8}, 5, 2, 24), "1. ASCII-value formfeed.");
  closeAllWindows();
  // 3 opens the paper length, where Ctrl-X and 72 replace the 66. The 4 opens the fourth dialog,
  // which Esc leaves; 2 then opens the frame styles, the next 4 picks style 4 and 0 leaves the
  // menu.
  fake.pushKeys("3");
  fake.pushKey(key::ctrlX);
  fake.pushKeys(
      "72\r4\x1b"
      "2"
      "4"
      "0");
  EXPECT_TRUE(run(runPrinterMenu));
  EXPECT_EQ(settings.paperLength, 72);
  EXPECT_EQ(settings.frameStyle, 4);
  EXPECT_EQ(windowDepth(), 0);
}

}  // namespace
