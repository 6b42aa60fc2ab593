#include "screen/windows.h"

#include <gtest/gtest.h>

#include "platform/screen/text_screen.h"
#include "screen/screen_state.h"
#include "settings/settings.h"
#include "support/screen_test.h"

using namespace platform;

class WindowsTest : public ScreenTest {
 protected:
  // A screen full of different characters and colours, with a region and cursor of its own.
  void paintBackground() {
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= 80; ++col) {
        setRegion(col, row, col, row);
        useAttribute(static_cast<std::uint8_t>(row * 7 + col));
        // Latin and Cyrillic letters: a cell keeps a character of any alphabet.
        const char32_t first = (row + col) % 3 == 0 ? U'\u0410' : U'A';
        screenMemory()[(row - 1) * 80 + col - 1].character =
            static_cast<char32_t>(first + static_cast<char32_t>((row + col) % 26));
      }
    }
    setRegion(3, 4, 70, 20);
    useAttribute(0x1E);
    gotoXY(5, 6);
  }
};

TEST_F(WindowsTest, OpenAndCloseRestoreEveryCellRegionCursorAndColoursOfCell) {
  paintBackground();
  const ScreenImage before = screenMemory();
  openWindow({10, 5, 50, 15, 2, " T ", " F "});
  openWindow({20, 8, 60, 20, 1, "inner", " "});
  closeWindow();
  closeWindow();
  EXPECT_TRUE(screenMemory() == before);
  EXPECT_EQ(activeRegion().left, 1) << "the first window saved the whole screen as region";
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
}

TEST_F(WindowsTest, ClosingPutsTheCursorBackWhereItWas) {
  gotoXY(7, 9);
  openWindow({5, 5, 40, 20, 2, " T ", " F "});
  openWindow({10, 8, 30, 14, 1, " ", " "});
  // Cursor moves inside a window must have no effect on the place the cursor returns to.
  gotoXY(3, 2);
  closeWindow();
  gotoXY(4, 4);
  closeWindow();
  EXPECT_EQ(cursorScreenColumn(), 7);
  EXPECT_EQ(cursorScreenRow(), 9);
  EXPECT_EQ(activeRegion().right, 80);
  EXPECT_EQ(activeRegion().bottom, 25);
}

TEST_F(WindowsTest, CloseTakesColoursOfTheCellUnderTheCursor) {
  openWindow({1, 1, 80, 25, 2, "x", " "});
  gotoXY(3, 3);
  // The cursor comes back at column 3, row 3 of the window's interior (which starts at 2, 2),
  // not of its text area: screen column 4, row 4.
  screenMemory()[3 * 80 + 3].attribute = 0x9C;
  useAttribute(0x4F);
  openWindow({10, 5, 30, 12, 1, " ", " "});
  screenMemory()[0].attribute = 0;
  closeWindow();
  EXPECT_EQ(attributeWritten(), 0x1C) << "low four bits as foreground, blink dropped";
}

TEST_F(WindowsTest, MainMenuLayoutMatchesTheExample) {
  openWindow({10, 6, 60, 18, 2, " MENU ", " Footer "});
  EXPECT_EQ(fake.textAt(10, 6, 1), "╔");
  EXPECT_EQ(fake.textAt(59, 6, 1), "╗");
  EXPECT_EQ(fake.textAt(60, 6, 1), " ") << "the rightmost column is never drawn on";
  EXPECT_EQ(fake.textAt(10, 8, 1), "╠");
  EXPECT_EQ(fake.textAt(59, 8, 1), "╣");
  std::string separator;
  for (int i = 0; i < 48; ++i) separator += "═";
  EXPECT_EQ(fake.textAt(11, 8, 48), separator);
  EXPECT_EQ(fake.textAt(10, 16, 1), "╠");
  EXPECT_EQ(fake.textAt(10, 18, 1), "╚");
  EXPECT_EQ(fake.textAt(59, 18, 1), "╝");
  // The frame stands in columns 10 and 59 and one blank column lies inside each side, which leaves
  // 12 to 57. Title and footer each take a row and a separator, which leaves rows 9 to 15.
  ScreenRegion area = activeRegion();
  EXPECT_EQ(area.left, 12);
  EXPECT_EQ(area.top, 9);
  EXPECT_EQ(area.right, 57);
  EXPECT_EQ(area.bottom, 15);
  EXPECT_EQ(cursorScreenColumn(), 12);
}

TEST_F(WindowsTest, TitleIsCentredWithOddSurplusInFront) {
  openWindow({1, 1, 11, 8, 1, "ab", "abc"});  // width right - left - 4 = 6
  EXPECT_EQ(fake.textAt(3, 2, 6), "  ab  ");
  // "abc" leaves 3 of the 6 columns over: two go in front and one behind.
  EXPECT_EQ(fake.textAt(3, 7, 6), "  abc ");
  EXPECT_EQ(fake.textAt(1, 3, 10), "├────────┤");
}

TEST_F(WindowsTest, SpaceTitleMeansNoneButEmptyTitleGetsALine) {
  openWindow({1, 1, 20, 10, 1, " ", " "});
  // Without title and footer the text area starts right below the frame. The empty title further
  // on costs two rows, its own and the separator, so there the area starts at 4.
  EXPECT_EQ(activeRegion().top, 2);
  EXPECT_EQ(activeRegion().bottom, 9);
  EXPECT_EQ(fake.textAt(1, 3, 1), "│");
  openWindow({30, 1, 50, 10, 1, "", ""});
  EXPECT_EQ(activeRegion().top, 4);
  EXPECT_EQ(activeRegion().bottom, 7);
  EXPECT_EQ(fake.textAt(30, 3, 1), "├");
  EXPECT_EQ(fake.textAt(30, 8, 1), "├");
}

TEST_F(WindowsTest, WindowPastRightOrBottomEdgeMovesKeepingItsSize) {
  openWindow({60, 20, 84, 28, 1, " ", " "});
  // The right edge 84 moves back 4 to 80 and the bottom 28 moves back 3 to 25, so the corner goes
  // from (60, 20) to (56, 17).
  EXPECT_EQ(fake.textAt(56, 17, 1), "┌");
  EXPECT_EQ(fake.textAt(79, 25, 1), "┘");
  EXPECT_EQ(screenState.windowStack.currentRegion.left, 57);
  EXPECT_EQ(screenState.windowStack.currentRegion.bottom, 24);
}

TEST_F(WindowsTest, FramesAreColouredByRoleAndMonochromeForcesSevenOnZero) {
  settings.frameColours = {14, 1};
  settings.headingColours = {15, 4};
  settings.textColours = {2, 0};
  openWindow({1, 1, 30, 10, 2, "T", " "});
  EXPECT_EQ(fake.attributeAt(1, 1), 0x1E);
  EXPECT_EQ(fake.attributeAt(30, 5), 0x1E) << "the blank last column in frame colours";
  // Headings are 15 on 4, which is 4 x 16 + 15 = 0x4F.
  EXPECT_EQ(fake.attributeAt(15, 2), 0x4F);
  EXPECT_EQ(fake.attributeAt(5, 5), 0x02);
  fake.isMonochrome = true;
  openWindow({40, 1, 70, 10, 2, "T", " "});
  EXPECT_EQ(fake.attributeAt(40, 1), 0x07);
  // Opening a window on a monochrome screen changes the settings themselves, not just the colours
  // drawn.
  EXPECT_EQ(settings.frameColours, (ColourPair{7, 0}));
}

TEST_F(WindowsTest, AfterNestedWindowClosesRegionIsTheWholeInteriorBelow) {
  openWindow({10, 6, 60, 18, 2, " A ", " B "});
  openWindow({20, 10, 40, 15, 1, " ", " "});
  closeWindow();
  // While the outer window was new its text area began at column 12, row 9. After the inner one
  // closes, the region begins right inside the frame, so position (1, 1) is now in the title row.
  EXPECT_EQ(activeRegion().left, 11);
  EXPECT_EQ(activeRegion().top, 7);
  EXPECT_EQ(activeRegion().right, 59);
  EXPECT_EQ(activeRegion().bottom, 17);
  gotoXY(1, 1);
  writeText("X");
  EXPECT_EQ(fake.textAt(11, 7, 1), "X");
  // A second dialog gives back the same region again.
  openWindow({20, 10, 40, 15, 1, " ", " "});
  closeWindow();
  EXPECT_EQ(activeRegion().left, 11);
  EXPECT_EQ(activeRegion().top, 7);
}

TEST_F(WindowsTest, EleventhWindowEndsTheProgramWithBellAndMessage) {
  // Ten open windows are still accepted; none is closed, so the next one finds the stack full.
  for (int i = 0; i < 10; ++i) openWindow({1 + i, 1 + i, 40 + i, 12 + i, 1, " ", " "});
  EXPECT_FALSE(run([] { openWindow({1, 1, 20, 10, 1, " ", " "}); }));
  EXPECT_FALSE(lastEnd.scriptExhausted);
  EXPECT_EQ(lastEnd.exitCode, 0);
  EXPECT_EQ(lastEnd.message, " Windows nested too deep ");
  EXPECT_EQ(fake.bellCount, 1);
  EXPECT_NE(fake.screenText().find(" Windows nested too deep "), std::string::npos);
}

TEST_F(WindowsTest, StyleZeroDrawsNoFrameAndLeavesTheRectangleActive) {
  openWindow({5, 5, 20, 10, 0, "T", "F"});
  EXPECT_EQ(fake.textAt(5, 5, 1), " ");
  EXPECT_EQ(activeRegion().left, 5);
  // The region reaches down to the given bottom row, so the footer takes no space without a frame.
  EXPECT_EQ(activeRegion().bottom, 10);
}
