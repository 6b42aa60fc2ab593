/*
 * Checks the question that resets all values and the dialog that switches the beep. The reset
 * tests first move the settings off their standards and then open the three configuration levels,
 * so that a value left behind or a window in the old colours shows up. The beep tests run their
 * dialog with no window beneath it, so there depth 0 means closed and depth 1 means still waiting.
 * In both groups `run` gives true once the dialog has been answered and false when the keys ran
 * out before that.
 */
#include "config/defaults_beep.h"

#include <string>

#include "config/configuration_menu.h"
#include "config_test.h"
#include "platform/keys/key_codes.h"
#include "screen/keys.h"
#include "settings/settings.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

namespace {

// Column and row of the upper left cell of a dialog's text area, from which areaText counts. The
// heading stands two rows higher: 16 here puts it on screen row 14.
constexpr AreaOrigin resetArea{12, 16};
constexpr AreaOrigin beepArea{12, 7};

class DefaultsTest : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    // Comes before the windows are opened, so that they are drawn in the changed colours.
    changeEverything();
    reopenConfigurationLevels();
  }

  static void changeEverything() {
    settings.frameStyle = 3;
    // The style number and the pieces are separate settings; this call brings the pieces in line
    // with style 3.
    selectFramePieces();
    settings.screenRows = 16;
    settings.printerColumns = 30;
    settings.paperLength = 70;
    settings.paperWidth = 40;
    settings.maxWordLength = 8;
    settings.emptyCellPercentage = 90;
    settings.fillMode = 0;
    // Entries 3 and 4 are the frame's foreground and background and become the pair {14, 1} when
    // the table is applied. Entry 9 is the marked foreground without the 128 that makes it blink.
    settings.colourTable[3] = 14;
    settings.colourTable[4] = 1;
    settings.colourTable[9] = 12;
    applyColourTable();
    settings.beepOn = false;
    settings.catalogueName = "ANDERS";
    // The form feed code, the drive and the path are the settings that the reset has to leave as
    // they are.
    settings.formFeedCode = 268;
    settings.subjectDrive = "D:";
    settings.subjectPath = "\\PUZZELS\\";
    storageState.effectiveMaxWordLength = 8;
  }
};

TEST_F(DefaultsTest, ResetAsksFirst) {
  // No key is scripted, so the run ends with the question still on the screen.
  EXPECT_FALSE(run(confirmResetToStandard));
  EXPECT_EQ(areaText(resetArea, 5, 2, 31), "All values to defaults (Y/N) ? ");
  EXPECT_NE(fake.rowText(14).find(" SET ALL VALUES TO MAZELOGRAF DEFAULTS "), std::string::npos);
}

TEST_F(DefaultsTest, YesResetsAllButFormFeedAndDataDirectoryAndRebuildsTheScreen) {
  for (const char* yes : {"Y", "y"}) {
    SCOPED_TRACE(yes);
    // The pass before has reset the settings and redrawn the windows, so each answer gets changed
    // settings and a fresh screen.
    closeAllWindows();
    changeEverything();
    reopenConfigurationLevels();
    fake.pushKeys(yes);
    EXPECT_TRUE(run(confirmResetToStandard));
    EXPECT_EQ(settings.frameStyle, 1);
    EXPECT_EQ(settings.framePieces, frameStyleTable[1]);
    EXPECT_EQ(settings.screenRows, 10);
    EXPECT_EQ(settings.printerColumns, 12);
    EXPECT_EQ(settings.paperLength, 66);
    EXPECT_EQ(settings.paperWidth, 80);
    EXPECT_EQ(settings.maxWordLength, 19);
    EXPECT_EQ(settings.emptyCellPercentage, 100);
    EXPECT_EQ(settings.fillMode, 1);
    EXPECT_EQ(settings.frameColours, (ColourPair{7, 0}));
    // 135 is 128 for blinking plus colour 7; the table entry checked below holds just the 7.
    EXPECT_EQ(settings.markedColours, (ColourPair{135, 0}));
    EXPECT_EQ(settings.colourTable[9], 7);
    EXPECT_TRUE(settings.beepOn);
    EXPECT_EQ(settings.catalogueName, "RUBNAMEN");
    EXPECT_EQ(settings.formFeedCode, 268);
    EXPECT_EQ(settings.subjectDrive, "D:");
    EXPECT_EQ(settings.subjectPath, "\\PUZZELS\\");
    // The effective maximum follows only the next word-file load or edit of the maximum.
    EXPECT_EQ(storageState.effectiveMaxWordLength, 8);

    // Title window, main menu and configuration menu are open again and the question is gone.
    EXPECT_EQ(windowDepth(), 3);
    EXPECT_EQ(fake.attributeAt(1, 1), attribute(7, 0));
    EXPECT_EQ(fake.attributeAt(20, 9), attribute(7, 0));
    EXPECT_EQ(fake.textAt(25, 17, 30), "5. Setting all values DEFAULT.");
    EXPECT_EQ(fake.screenText().find("All values to defaults"), std::string::npos);
  }
}

TEST_F(DefaultsTest, NoEnterAndEscCloseWithoutAChange) {
  const std::string before = fake.screenText();
  // Enter and Esc count as No. The passes need no new set-up, since none of these answers changes
  // a setting or the screen.
  for (const char* no : {"N", "n", "\r", "\x1b"}) {
    SCOPED_TRACE(static_cast<int>(no[0]));
    fake.pushKeys(no);
    EXPECT_TRUE(run(confirmResetToStandard));
    EXPECT_EQ(settings.frameStyle, 3);
    EXPECT_EQ(settings.frameColours, (ColourPair{14, 1}));
    EXPECT_EQ(windowDepth(), 3);
    EXPECT_EQ(fake.screenText(), before);
  }
}

TEST_F(DefaultsTest, OtherKeysBeepOnlyWhileTheBeepIsOnAndTheQuestionStays) {
  fake.pushKeys("x1 ");
  EXPECT_FALSE(run(confirmResetToStandard));
  // changeEverything switched the beep off, so the three wrong keys are silent.
  EXPECT_EQ(fake.bellCount, 0);
  // Closes the question that the first run left open; otherwise the second would lie on top of it
  // and the depth would be 5.
  closeWindow();
  settings.beepOn = true;
  fake.pushKeys("x1 ");
  EXPECT_FALSE(run(confirmResetToStandard));
  EXPECT_EQ(fake.bellCount, 3);
  EXPECT_EQ(windowDepth(), 4);
  EXPECT_EQ(settings.frameStyle, 3);
}

class BeepTest : public ConfigTest {};

TEST_F(BeepTest, StarStandsBeforeTheCurrentChoice) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    closeAllWindows();
    settings.beepOn = on;
    EXPECT_FALSE(run(chooseBeep));
    // The star moves between rows 2 and 3, and the row without it must show a blank in that place.
    EXPECT_EQ(areaText(beepArea, 4, 2, 19), std::string(on ? "*" : " ") + " 1. Turn beep on. ");
    EXPECT_EQ(areaText(beepArea, 4, 3, 20), std::string(on ? " " : "*") + " 2. Turn beep off. ");
  }
}

// One key script with the beep setting before and after it, and the bells expected on the way.
struct BeepCase {
  const char* keys;
  bool startOn, on;
  int bells;
};

TEST_F(BeepTest, DigitsSwitchTheBeepAndOtherKeysWaitOn) {
  // ";" is F1, which turns the beep on.
  const BeepCase cases[] = {
      {"2", true, false, 0},   {"1", false, true, 0},     {";", false, true, 0},
      {"\r", true, true, 0},   {"\x1b", false, false, 0}, {"0x2", true, false, 2},
      {"0x1", false, true, 0},
  };
  // With "0x2" the beep is on at first, so 0 and x ring twice before 2 turns it off. With "0x1"
  // the same two keys are silent, because the beep is still off when they arrive.
  for (const BeepCase& c : cases) {
    SCOPED_TRACE(c.keys);
    settings.beepOn = c.startOn;
    fake.bellCount = 0;
    fake.pushKeys(c.keys);
    EXPECT_TRUE(run(chooseBeep));
    EXPECT_EQ(settings.beepOn, c.on);
    EXPECT_EQ(fake.bellCount, c.bells);
    EXPECT_EQ(windowDepth(), 0);
  }
}

TEST_F(BeepTest, ZeroDoesNotCloseTheDialog) {
  // Unlike in the menus, 0 is a wrong key here: it rings once and the dialog waits on.
  fake.pushKeys("0");
  EXPECT_FALSE(run(chooseBeep));
  EXPECT_EQ(windowDepth(), 1);
  EXPECT_EQ(fake.bellCount, 1);
}

TEST_F(BeepTest, F1KeyTurnsTheBeepOn) {
  settings.beepOn = false;
  // Sends F1 as an extended key with its scan code, where the table above sends the character ";"
  // instead.
  fake.pushExtended(platform::scan::f1);
  EXPECT_TRUE(run(chooseBeep));
  EXPECT_TRUE(settings.beepOn);
}

}  // namespace
