/*
 * Shows the window twice: first without a key, so that it stays open and its text can be read,
 * then with one key, which must be used up and bring the old screen back.
 */
#include "screen/impossible.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/windows.h"
#include "support/screen_test.h"

class ImpossibleWindowTest : public ScreenTest {};

TEST_F(ImpossibleWindowTest, ExplainsAndWaitsForAKey) {
  const std::string before = fake.screenText();
  ASSERT_FALSE(run([] { showImpossible(); }));  // waits: no key in the script
  const std::vector<std::string> lines = {
      "  There are too little characters in the selected ",
      "  subject to fill the frame. So, it is impossible ",
      "  to create a MAZELOGRAF.                         ",
      "                                                  ",
      "   Change the MAZELOGRAF configuration or select  ",
      "   a subject with more characters.                ",
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The lines are 50 characters long and the area is 53 wide, so three spaces follow.
    EXPECT_EQ(fake.textAt(6, 11 + static_cast<int>(i), 53), lines[i] + "   ") << "line " << i + 1;
  }
  EXPECT_EQ(fake.textAt(6, 10, 53), std::string(53, ' '));
  EXPECT_EQ(fake.textAt(6, 17, 53), std::string(53, ' '));
  EXPECT_NE(fake.rowText(8).find("IMPOSSIBLE TO MAKE A MAZELOGRAF."), std::string::npos);
  EXPECT_NE(fake.rowText(19).find("Hit a key to return to MENU."), std::string::npos);
  // The first run was broken off before the window could close. Left open, it would spoil the
  // comparison with the earlier screen.
  closeWindow();

  fake.pushKey('x');
  ASSERT_TRUE(run([] { showImpossible(); }));
  EXPECT_EQ(fake.keysLeft(), 0u);
  EXPECT_EQ(fake.screenText(), before);
}
