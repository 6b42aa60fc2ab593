/*
 * Drives the configuration menu with scripted keys and checks the screen, the bells, the number of
 * open windows and the written settings file. A false result from `run` means the keys ran out
 * while the menu still waited, so its windows are still there to be read; true means the menu was
 * left by a key. The fixture opens two windows first, so depth 3 is the menu itself and depth 2
 * means it has closed.
 */
#include "config/configuration_menu.h"

#include <string>

#include "config_test.h"
#include "platform/keys/key_codes.h"
#include "settings/settings.h"
#include "shell/title_menu.h"

namespace {

class ConfigurationMenuTest : public ConfigTest {
 protected:
  // The title window and the main menu, as the main loop leaves them.
  void SetUp() override {
    ConfigTest::SetUp();
    openTitleWindow();
    openMainMenu();
    // Taken before a test opens the menu, so a later match shows that closing it brought back the
    // text it covered.
    mainMenuScreen = fake.screenText();
  }
  std::string mainMenuScreen;
};

constexpr const char* menuRows[] = {
    "╔═════════════════════════════════════════════════╗ ",
    "║         ADJUST MAZELOGRAF CONFIGURATION         ║ ",
    "╠═════════════════════════════════════════════════╣ ",
    "║                                                 ║ ",
    "║    1. Select MAZELOGRAF puzzle layout.          ║ ",
    "║    2. Adjust MAZELOGRAF printer configuration.  ║ ",
    "║    3. MAZELOGRAF file options.                  ║ ",
    "║    4. Screen colors.                            ║ ",
    "║    5. Setting all values DEFAULT.               ║ ",
    "║    6. Sound on/off.                             ║ ",
    "║                                                 ║ ",
    "╠═════════════════════════════════════════════════╣ ",
    "║                 Select a number                 ║ ",
    "╚═════════════════════════════════════════════════╝ ",
};

TEST_F(ConfigurationMenuTest, MenuWindowShowsItsSixChoices) {
  EXPECT_FALSE(run(runConfigurationMenu));
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(9 + i);
    // The window is 51 cells wide from column 20; the 52nd cell is the blank right of the frame,
    // so a frame drawn too wide fails too.
    EXPECT_EQ(fake.textAt(20, 9 + i, 52), menuRows[i]);
  }
  EXPECT_EQ(windowDepth(), 3);
}

TEST_F(ConfigurationMenuTest, OtherKeysBeepAndLeaveTheMenuOpen) {
  fake.pushKeys("789xA ");
  fake.pushExtended(platform::scan::f1);
  fake.pushExtended(platform::scan::pageDown);
  EXPECT_FALSE(run(runConfigurationMenu));
  // Six characters, the blank among them, and two extended keys make eight bells.
  EXPECT_EQ(fake.bellCount, 8);
  EXPECT_EQ(windowDepth(), 3);
  settings.beepOn = false;
  fake.pushKeys("7x");
  EXPECT_FALSE(run(runConfigurationMenu));
  // The count is not set back between the runs, so 8 again means the second run rang no bell.
  EXPECT_EQ(fake.bellCount, 8);
}

TEST_F(ConfigurationMenuTest, ZeroEscAndEnterLeaveToTheMainMenu) {
  for (const char* leave : {"0", "\x1b", "\r"}) {
    SCOPED_TRACE(static_cast<int>(leave[0]));
    fake.pushKeys(leave);
    EXPECT_TRUE(run(runConfigurationMenu));
    EXPECT_EQ(windowDepth(), 2);
    EXPECT_EQ(fake.screenText(), mainMenuScreen);
  }
}

TEST_F(ConfigurationMenuTest, ColoursRebuildTheMenuAndLeavingShowsTheMainMenuInThem) {
  // 4 opens the colour chooser, + steps the frame foreground from 7 to 8, and Enter returns to the
  // menu.
  fake.pushKeys("4+\r");
  EXPECT_FALSE(run(runConfigurationMenu));
  EXPECT_EQ(windowDepth(), 3);
  EXPECT_EQ(fake.attributeAt(20, 9), attribute(8, 0));
  EXPECT_EQ(fake.textAt(25, 13, 35), "1. Select MAZELOGRAF puzzle layout.");
  // The run above ended with its windows open, so the two lower levels are set up anew before the
  // menu runs again.
  closeAllWindows();
  openTitleWindow();
  openMainMenu();
  fake.pushKeys("4+\r0");
  EXPECT_TRUE(run(runConfigurationMenu));
  EXPECT_EQ(windowDepth(), 2);
  // The 8 of the first run was kept, so the second + gives 9.
  EXPECT_EQ(fake.attributeAt(10, 6), attribute(9, 0));
}

TEST_F(ConfigurationMenuTest, ResetRebuildsTheMenuInTheStandardColours) {
  // Moves the frame foreground off its standard 7, so that the 7 expected below can come from the
  // reset alone.
  settings.colourTable[3] = 12;
  applyColourTable();
  fake.pushKeys("5y");
  EXPECT_FALSE(run(runConfigurationMenu));
  EXPECT_EQ(windowDepth(), 3);
  EXPECT_EQ(fake.attributeAt(20, 9), attribute(7, 0));
  EXPECT_EQ(fake.attributeAt(1, 1), attribute(7, 0));
}

TEST_F(ConfigurationMenuTest, ReadingTheSettingsFileLeavesTheFileOptionsMenuOnTop) {
  // 3 opens the file options, 1 chooses reading and y confirms it; the fourth window is that
  // submenu, still waiting.
  fake.pushKeys("31y");
  EXPECT_FALSE(run(runConfigurationMenu));
  EXPECT_EQ(windowDepth(), 4);
  EXPECT_EQ(fake.textAt(21, 16, 22), "1. Read configuration.");
}

TEST_F(ConfigurationMenuTest, ChangesReachTheFileOnlyWhenWritten) {
  // Colours: frame foreground 8; screen layout 12 rows by 11 columns; then write.
  fake.pushKeys(
      "4+\r"
      "1"
      "1PPM\r"
      "0");
  // Stops inside the file options with the changes in memory, before anything is written.
  fake.pushKeys("3");
  EXPECT_FALSE(run(runConfigurationMenu));
  EXPECT_FALSE(std::filesystem::exists(dataFile("SETUP.QZ")));
  closeAllWindows();
  openTitleWindow();
  openMainMenu();
  // 2 writes and y confirms; the two zeros then leave the file options and the configuration menu.
  fake.pushKeys("32y00");
  EXPECT_TRUE(run(runConfigurationMenu));
  // One value a line: 12 and 11 at the top are the new rows and columns, and the 8 in the eleventh
  // line is the frame foreground.
  EXPECT_EQ(readDataFile("SETUP.QZ"),
            "12\r\n11\r\n12\r\n12\r\n66\r\n80\r\n19\r\n1\r\n100\r\n7\r\n8\r\n7\r\n7\r\n7\r\n"
            "0\r\n0\r\n0\r\n0\r\n0\r\n1\r\nC:\r\n\\\r\n12\r\nRUBNAMEN\r\n1\r\n");
}

}  // namespace
