/*
 * Runs start-up, the main menu and quitting on scripted keys, then checks the screen text, window
 * stack, cursor and settings left behind. A run ends when the program quits or when the script has
 * no more keys; runProgramToEnd is false for both, so lastEnd.scriptExhausted tells them apart.
 * Settings and storage records are globals: some tests change them beforehand to see what start-up
 * replaces, others feed start-up settings files.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/keys/key_codes.h"
#include "program_test.h"
#include "screen/keys.h"
#include "screen/screen_state.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "shell/main_loop.h"
#include "storage/puzzle_numbers.h"
#include "storage/setup_file.h"
#include "storage/storage_state.h"
#include "subjects/picker.h"

namespace {

class StartupTest : public ProgramTest {};

TEST_F(StartupTest, FirstRunShowsTitleWindowAndMainMenu) {
  // These differ from the standard values on purpose, so the checks below fail if start-up leaves
  // the old settings in place.
  settings.frameStyle = 3;
  settings.framePieces = frameStyleTable[3];
  settings.markedColours = {4, 1};
  scriptFirstRun();
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_TRUE(lastEnd.scriptExhausted);
  EXPECT_EQ(fake.screenText(), mainMenuScreen);
  EXPECT_EQ(screenState.windowStack.windowDepth, 2);
  EXPECT_EQ(fake.cursorStartLine, 0x20) << "the cursor stays hidden while the program runs";
  EXPECT_EQ(storageState.printerPuzzleNumber, 1);
  EXPECT_EQ(storageState.screenPuzzleNumber, 1);
  EXPECT_EQ(settings.framePieces, frameStyleTable[1]) << "the standard single-line frame";
  EXPECT_EQ(settings.markedColours, (ColourPair{135, 0}));
  // 135 is 128 + 7: the blink bit over foreground 7, so the table holds 7.
  EXPECT_EQ(settings.colourTable[9], 7) << "the table keeps the marked foreground without blinking";
}

// A Greek subject among latin ones: the run goes on only while the terminal shows every letter.
TEST_F(StartupTest, ASubjectWhoseLettersTheTerminalCannotShowEndsTheRunWithTheMessage) {
  storageState.subjectCount = 2;
  storageState.SubjectCatalogue[1] = {"TIERE", "Tiere", 3};
  storageState.SubjectCatalogue[2] = {"ZOO", "Zoo", 3, platform::alphabetCoded("el").value()};
  // U+0416 is a Cyrillic letter, which no subject here needs; U+03C9 below is the Greek omega,
  // which ZOO's alphabet does.
  fake.unshownCharacters = U"\u0416";
  EXPECT_TRUE(run(refuseLettersNotShown)) << "every Greek letter is shown";
  fake.unshownCharacters = U"\u03C9";
  ASSERT_FALSE(run(refuseLettersNotShown));
  EXPECT_EQ(lastEnd.exitCode, 2);
  EXPECT_EQ(lastEnd.message,
            "mazelograf: the terminal cannot show the Greek letters, one column each: run "
            "mazelograf in a UTF-8 locale where they are, such as C.UTF-8");
  // The omega is still marked as not shown, so only the subject's alphabet decides the outcome
  // here.
  storageState.SubjectCatalogue[2].alphabet = platform::latinAlphabet;
  EXPECT_TRUE(run(refuseLettersNotShown)) << "latin letters are shown as they always were";
}

// Whatever a run leaves behind in memory (a quit confirmed, windows, a game, colours changed),
// the next start in the same process begins as the first did.
TEST_F(StartupTest, ASecondStartBeginsAsTheFirstDid) {
  copySamples();
  fake.pushKeys("\r\r");
  EXPECT_FALSE(runProgramToEnd());
  const std::string firstStart = fake.screenText();
  fake.pushKeys("1A\x1bY ");  // a screen puzzle, given up
  // The literal is split because a hex escape takes every hex digit that follows: "\x1b0" would be
  // one character, not Esc and 0.
  fake.pushKeys(
      "44\x1b"
      "0");             // the colour dialog, left
  fake.pushKeys("5Y");  // quit
  EXPECT_FALSE(runProgramToEnd());
  ASSERT_FALSE(lastEnd.scriptExhausted) << "the first run ended by quitting";
  fake.pushKeys("\r\r");
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_TRUE(lastEnd.scriptExhausted) << "the second run waits at the main menu";
  EXPECT_EQ(fake.screenText(), firstStart);
  EXPECT_EQ(screenState.windowStack.windowDepth, 2);
}

TEST_F(StartupTest, WrongMainMenuKeysBeepOnlyWhenBeepIsOn) {
  scriptFirstRun();
  // Six characters and F1 make the seven bells. 0 and 6 lie just outside the valid digits, and ';'
  // has code 59, the same number as the scan code of F1.
  fake.pushKeys("a0 6;\r");
  fake.pushExtended(platform::scan::f1);
  runProgramToEnd();
  EXPECT_EQ(fake.bellCount, 7);
  EXPECT_EQ(screenState.windowStack.windowDepth, 2) << "no key but a digit 1 to 5 leaves the menu";
}

TEST_F(StartupTest, WrongMainMenuKeysAreSilentWithBeepOff) {
  settings.beepOn = false;
  fake.pushKeys("a0;\r3");
  char choice = 0;
  // The menu reader is called directly, without start-up, which replaces settings. It passes over
  // four wrong keys and returns at the first valid one, '3'.
  EXPECT_TRUE(run([&] { choice = readMainMenuChoice(); }));
  EXPECT_EQ(choice, '3');
  EXPECT_EQ(fake.bellCount, 0);
}

TEST_F(StartupTest, QuitDialogStaysOnAnyKeyButYes) {
  scriptFirstRun();
  // The script is 5 with n, 5 with Enter, 5 with Esc, and a last 5 left unanswered, so the
  // question is still on the screen when the keys run out.
  fake.pushKeys(
      "5n5\r5\x1b"
      "5");
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_TRUE(lastEnd.scriptExhausted) << "no key but Y or y quits";
  EXPECT_EQ(fake.textAt(29, 16, 18), "Enter 'Y' to quit.");
  EXPECT_NE(fake.rowText(13).find(" Quit MAZELOGRAF "), std::string::npos);
  EXPECT_EQ(fake.bellCount, 0) << "the quit dialog does not beep";
}

TEST_F(StartupTest, QuittingEndsWithExitCodeZeroAndTheCursorShapeOfTheAdapter) {
  for (bool monochrome : {false, true}) {
    SCOPED_TRACE(monochrome);
    fake.isMonochrome = monochrome;
    scriptFirstRun();
    fake.pushKeys(monochrome ? "5y" : "5Y");
    EXPECT_FALSE(runProgramToEnd());
    EXPECT_FALSE(lastEnd.scriptExhausted);
    EXPECT_EQ(lastEnd.exitCode, 0);
    EXPECT_EQ(fake.cursorStartLine, monochrome ? 11 : 6);
    EXPECT_EQ(fake.cursorEndLine, monochrome ? 12 : 7);
    EXPECT_EQ(screenState.windowStack.windowDepth, 0);
    EXPECT_EQ(platform::cursorScreenColumn(), 1);
    EXPECT_EQ(platform::cursorScreenRow(), 24);
  }
}

// Runs start-up with a settings file in the current directory and one in the data directory
// C:\DATA\, each made from the working settings that `prepare` leaves.
class StartupSettingsTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    previousDirectory = std::filesystem::current_path();
    std::filesystem::create_directory(dataDirectory / "cwd");
    std::filesystem::create_directory(dataDirectory / "DATA");
    std::filesystem::current_path(dataDirectory / "cwd");
  }
  void TearDown() override {
    // The process must leave the temporary directory before the base class cleans it up, and later
    // tests need the old one back.
    std::filesystem::current_path(previousDirectory);
    StartupTest::TearDown();
  }
  // The settings are put back after the lines are made, so the run can get the prepared values
  // only from the file, and a second file does not inherit changes made for the first.
  void writeSetup(const std::filesystem::path& file, const std::function<void()>& prepare) {
    const Settings kept = settings;
    prepare();
    std::string content;
    for (const std::string& line : setupLines()) content += line + "\r\n";
    settings = kept;
    std::ofstream(file, std::ios::binary) << content;
  }
  std::filesystem::path previousDirectory;
};

TEST_F(StartupSettingsTest, EmptyDriveInCurrentDirectoryFileOffersStandardDriveAndPath) {
  writeSetup("SETUP.QZ", [] {
    settings.subjectDrive = "";
    settings.subjectPath = "\\ELSEWHERE\\";
    settings.paperWidth = 50;
  });
  fake.pushKeys("\r");
  runProgramToEnd();
  EXPECT_EQ(fake.textAt(37, 12, 1), "C");
  EXPECT_EQ(fake.textAt(37, 14, 2), "\\_");
  EXPECT_EQ(settings.paperWidth, 50);
}

TEST_F(StartupSettingsTest, DataDirectoryFileWinsForAllButDriveAndPath) {
  writeSetup("SETUP.QZ", [] {
    settings.subjectPath = "\\DATA\\";
    settings.paperWidth = 50;
    settings.beepOn = false;
  });
  writeSetup(dataDirectory / "DATA" / "SETUP.QZ", [] {
    settings.subjectDrive = "D:";
    settings.subjectPath = "\\NOWHERE\\";
    settings.paperWidth = 60;
  });
  scriptFirstRun();
  runProgramToEnd();
  EXPECT_EQ(settings.subjectDrive, "C:");
  EXPECT_EQ(settings.subjectPath, "\\DATA\\");
  EXPECT_EQ(settings.paperWidth, 60);
  // The second file was made from the restored settings, so it holds the beep as on and overrides
  // the first file's off, just as width 60 overrides 50.
  EXPECT_TRUE(settings.beepOn);
}

}  // namespace
