/*
 * Drives the text screen through calls that share a region, a cursor and a current attribute, so
 * the order of calls within a test matters. Results are read back from the fake display, whose
 * coordinates count from 1 over the whole screen, or from the cursor and the screen memory. Small
 * regions let a few letters reach the edge, and some checks look one cell beyond it.
 */
#include "platform/screen/text_screen.h"

#include <gtest/gtest.h>

#include "support/screen_test.h"

using namespace platform;

class TextScreenTest : public ScreenTest {};

TEST_F(TextScreenTest, RegionThatDoesNotFitOrIsReversedIsIgnored) {
  setRegion(10, 5, 20, 8);
  const struct {
    int left, top, right, bottom;
  } bad[] = {{0, 1, 10, 10}, {1, 1, 81, 10}, {1, 1, 10, 26}, {20, 1, 10, 10}, {1, 9, 10, 8}};
  for (const auto& r : bad) {
    SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
    setRegion(r.left, r.top, r.right, r.bottom);
    // None of the bad regions has left 10, so one wrongly taken shows here; the last shares bottom
    // 8 and would pass the next check.
    EXPECT_EQ(activeRegion().left, 10);
    EXPECT_EQ(activeRegion().bottom, 8);
  }
}

TEST_F(TextScreenTest, CursorIsRelativeToRegionAndOutsidePositionsAreIgnored) {
  setRegion(10, 5, 20, 8);
  gotoXY(3, 2);
  EXPECT_EQ(cursorScreenColumn(), 12);
  EXPECT_EQ(cursorScreenRow(), 6);
  gotoXY(12, 1);
  gotoXY(1, 5);
  gotoXY(0, 1);
  EXPECT_EQ(cursorColumn(), 3);
  EXPECT_EQ(cursorRow(), 2);
}

// The input cursor is told in the region's terms and kept in the screen's, from 0.
TEST_F(TextScreenTest, InputCursorIsRelativeToRegionAndOutsidePositionsAreIgnored) {
  EXPECT_EQ(inputCursor(), std::nullopt);
  setRegion(10, 5, 20, 8);
  setInputCursor(3, 2);
  // Column 10 + 3 - 1 = 12 and row 5 + 2 - 1 = 6, each less one to count from 0.
  EXPECT_EQ(inputCursor(), (CellPosition{11, 5}));
  setInputCursor(12, 1);
  setInputCursor(1, 5);
  setInputCursor(0, 1);
  EXPECT_EQ(inputCursor(), (CellPosition{11, 5}));
  EXPECT_EQ(cursorColumn(), 1);  // the text cursor stays where it was
  clearInputCursor();
  EXPECT_EQ(inputCursor(), std::nullopt);
}

TEST_F(TextScreenTest, WritingWrapsAtRegionEdgeAndBottomRightCellScrolls) {
  setRegion(1, 1, 4, 2);
  writeText("abcd");
  EXPECT_EQ(cursorColumn(), 1);
  EXPECT_EQ(cursorRow(), 2);
  writeText("efgh");  // fills the last cell: the region scrolls at once
  EXPECT_EQ(fake.textAt(1, 1, 5), "efgh ");
  EXPECT_EQ(fake.textAt(1, 2, 4), "    ");
  EXPECT_EQ(cursorRow(), 2);
}

TEST_F(TextScreenTest, ControlCharactersActAsOnAConsole) {
  setRegion(5, 5, 15, 6);
  writeText("ab\bX");
  EXPECT_EQ(fake.textAt(5, 5, 3), "aX ");
  // The cursor stands in column 3, so four steps back would pass the edge; it stops in column 1
  // and Y replaces a.
  writeText("\b\b\b\bY");  // not past column 1
  EXPECT_EQ(fake.textAt(5, 5, 2), "YX");
  writeText("\r\nZ\a");
  EXPECT_EQ(fake.textAt(5, 6, 1), "Z");
  EXPECT_EQ(fake.bellCount, 1);
  writeLine();
  EXPECT_EQ(fake.textAt(5, 5, 1), "Z") << "a line end on the last row scrolls";
}

TEST_F(TextScreenTest, InsertLineMovesRegionRowsDownAndBlanksTop) {
  setRegion(1, 1, 3, 3);
  // Eight letters leave the ninth cell free, as filling it would scroll the region. The cursor
  // ends on row 3, yet the blank line comes in at the top and the row with cc drops out.
  writeText("aaabbbcc");
  insertLine();
  EXPECT_EQ(fake.textAt(1, 1, 3), "   ");
  EXPECT_EQ(fake.textAt(1, 2, 3), "aaa");
  EXPECT_EQ(fake.textAt(1, 3, 3), "bbb");
  EXPECT_EQ(fake.textAt(4, 1, 1), " ");
}

TEST_F(TextScreenTest, ColoursFollowTheAttributeRules) {
  useAttribute(0x07);
  gotoXY(1, 5);  // where the attributes written are read back
  // Adding 128 sets blink: 0x80 | 0x10 | 14 = 0x9E. Background 9 later counts as 9 & 7 = 1, so
  // nothing changes.
  setForeground(14 + 128);
  setBackground(1);
  EXPECT_EQ(attributeWritten(), 0x80 | 0x10 | 14);
  setBackground(9);  // only the low three bits
  EXPECT_EQ(attributeWritten(), 0x80 | 0x10 | 14);
  setForeground(3);  // blink goes, background stays
  EXPECT_EQ(attributeWritten(), 0x13);
  setRegion(1, 1, 2, 1);
  clearRegion();
  EXPECT_EQ(fake.attributeAt(2, 1), 0x13);
  EXPECT_EQ(fake.attributeAt(3, 1), 0x07);
}

TEST_F(TextScreenTest, CharactersOfAnyAlphabetWrapScrollAndStepBackAsBytesDo) {
  setRegion(1, 1, 4, 2);
  writeCharacters(U"\u03B1\u03B2\u03B3\u03B4");
  EXPECT_EQ(cursorColumn(), 1);
  EXPECT_EQ(cursorRow(), 2);
  writeCharacters(U"\u0416\u0417\u0418\u0419");  // fills the last cell: the region scrolls
  EXPECT_EQ(fake.textAt(1, 1, 5), "\u0416\u0417\u0418\u0419 ");
  writeCharacters(U"ab\b\u0416\r\u00C4\a");
  EXPECT_EQ(fake.textAt(1, 2, 3), "\u00C4\u0416 ");
  EXPECT_EQ(fake.bellCount, 1);
}

// Every byte, controls among them, written as code page 437 and as the characters it stands for:
// the two leave the same memory and cursor.
TEST_F(TextScreenTest, CodePage437BytesPutTheCharactersThePcShowsForThem) {
  std::string bytes;
  std::u32string characters;
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    bytes += static_cast<char>(byte);
    // These four bytes act instead of drawing, so they go in as bare codes; screenCharacterOf
    // would give a character to draw.
    const bool control = byte == 7 || byte == 8 || byte == 10 || byte == 13;
    characters += control ? static_cast<char32_t>(byte) : screenCharacterOf(byte);
    EXPECT_EQ(cp437ByteOf(screenCharacterOf(byte)), byte) << "the way back from " << code;
  }
  EXPECT_EQ(screenCharacterOf(0xC9), U'\u2554');
  EXPECT_EQ(screenCharacterOf(0), U'\0') << "told apart from the blank";
  EXPECT_EQ(cp437ByteOf(U'\u0416'), std::nullopt);

  // The region's 38 columns by 8 rows hold everything without scrolling: after the carriage
  // return, the 242 characters from code 14 on start on row 2 and end on row 8.
  setRegion(3, 2, 40, 9);
  writeText(bytes);
  const ScreenImage asBytes = screenMemory();
  const int column = cursorColumn(), row = cursorRow();
  // Without the reset the first text would still be in memory and hide characters the second way
  // failed to write.
  resetTextScreen();
  setRegion(3, 2, 40, 9);
  writeCharacters(characters);
  EXPECT_TRUE(screenMemory() == asBytes);
  EXPECT_EQ(cursorColumn(), column);
  EXPECT_EQ(cursorRow(), row);
}
