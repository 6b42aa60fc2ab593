/*
 * Runs the edit menu on scripted keys against a fake screen and checks what is drawn, which keys
 * beep and what reaches the word files. A run gives true when the menu returned by itself and
 * false when the keys ran out while it, or something it opened, was still waiting. After a false
 * run the windows stay open, so a test calls closeAllWindows before it starts the menu again.
 */
#include "subjects/edit_menu.h"

#include <gtest/gtest.h>

#include "screen/screen_state.h"
#include "screen/windows.h"
#include "storage/catalogue.h"
#include "subjects_fixture.h"

namespace {

class EditMenuTest : public SubjectsTest {
 protected:
  bool useMenu(const std::string& keys) {
    typeSlowly(keys);
    return run(runEditMenu);
  }
};

TEST_F(EditMenuTest, ShowsTheSixChoices) {
  EXPECT_FALSE(useMenu(""));
  const char* expected[] = {
      "                   ╔════════════════════════════════════════════════╗           ",
      "                   ║              MAZELOGRAF Edit Menu              ║           ",
      "                   ╠════════════════════════════════════════════════╣           ",
      "                   ║                                                ║           ",
      "                   ║     1. Add a new subject.                      ║           ",
      "                   ║     2. Delete a subject.                       ║           ",
      "                   ║     3. Add words to an existing subject.       ║           ",
      "                   ║     4. Delete words from a subject.            ║           ",
      "                   ║     5. View all subjects.                      ║           ",
      "                   ║     6. Change subject name or description.     ║           ",
      "                   ║                                                ║           ",
      "                   ╠════════════════════════════════════════════════╣           ",
      "                   ║                Select a number.                ║           ",
      "                   ╚════════════════════════════════════════════════╝           ",
  };
  // The box fills screen rows 7 to 20, so row 20 is compared with expected[13], the bottom border.
  for (int row = 7; row <= 20; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(fake.rowText(row), expected[row - 7]);
  }
}

TEST_F(EditMenuTest, WithNoSubjectsOnlyAddingOpensAnything) {
  EXPECT_FALSE(useMenu(""));
  const std::string menu = fake.screenText();
  closeAllWindows();
  // With an empty catalogue, 2 to 6 are known keys with nothing to work on: they are ignored
  // without a bell, unlike a key that is not on the menu.
  EXPECT_FALSE(useMenu("23456"));
  EXPECT_EQ(fake.bellCount, 0);
  EXPECT_EQ(fake.screenText(), menu);
  closeAllWindows();
  EXPECT_FALSE(useMenu("1"));
  EXPECT_NE(fake.screenText().find("ENTER SUBJECT NAME"), std::string::npos);
}

TEST_F(EditMenuTest, OtherKeysBeepAndTheMenuStays) {
  EXPECT_FALSE(useMenu("a7+ "));
  EXPECT_EQ(fake.bellCount, 4);
  EXPECT_EQ(screenState.windowStack.windowDepth, 1);
}

TEST_F(EditMenuTest, AfterAnOperationTheMenuIsBackAsItWas) {
  addToCatalogue("FRUIT", "FRUIT", {"APPLE"});
  EXPECT_FALSE(useMenu(""));
  const std::string menu = fake.screenText();
  closeAllWindows();
  // The literal is split because a hex escape takes in the hex digits that follow it: \x1b3A would
  // be read as one character.
  EXPECT_FALSE(
      useMenu("5\x1b"
              "3A\r4\x1b"));
  EXPECT_EQ(fake.screenText(), menu);
  EXPECT_EQ(screenState.windowStack.windowDepth, 1);
}

TEST_F(EditMenuTest, AddingWordsThroughTheMenuReachesTheFiles) {
  addToCatalogue("FRUIT", "FRUIT", {"APPLE"});
  // A picks FRUIT and the empty Enter ends the adding. The second visit takes APPLE out, which
  // leaves FIG and PEAR in order.
  EXPECT_TRUE(useMenu("3APEAR\rFIG\r\r4A-APPLE\r\r0"));
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFileContent({"FIG", "PEAR"}));
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
}

TEST_F(EditMenuTest, ZeroEscAndEnterLeave) {
  for (const std::string keys : {"0", "\x1b", "\r"}) {
    SCOPED_TRACE(keys);
    const std::string before = fake.screenText();
    EXPECT_TRUE(useMenu(keys));
    EXPECT_EQ(fake.screenText(), before);
    EXPECT_EQ(screenState.windowStack.windowDepth, 0);
  }
}

}  // namespace
