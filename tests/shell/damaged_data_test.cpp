// Damaged data files met through the whole program: each is reported or passed over, the program
// goes on, and the damaged file is kept as a .BAK before the program first replaces it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "program_test.h"
#include "screen/screen_state.h"
#include "screen/windows.h"
#include "settings/settings.h"

namespace {

const std::string esc = "\x1b";
const std::string confirmDataDirectory = "\r\r";
const std::string quit = "5y";

class DamagedDataTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    copySamples();
  }

  bool screenShows(const std::string& text) const {
    return fake.screenText().find(text) != std::string::npos;
  }

  // The program from its start with the keys given, to its end by quitting.
  void runToQuit(const std::string& keys) {
    fake.pushKeys(keys);
    ASSERT_FALSE(runProgramToEnd());
    ASSERT_FALSE(lastEnd.scriptExhausted) << "the keys did not reach the end:\n"
                                          << fake.screenText();
    ASSERT_EQ(lastEnd.exitCode, 0);
  }

  // Start-up stops at a disk error dialog that names a damaged file.
  void expectWrongFormatDialogAtStartUp() {
    fake.pushKeys(confirmDataDirectory);
    EXPECT_FALSE(runProgramToEnd());
    EXPECT_TRUE(screenShows(" ERROR WHILE READING FROM / WRITING TO DISK."));
    EXPECT_TRUE(screenShows("Wrong file-format."));
    EXPECT_FALSE(screenShows("1. MAZELOGRAF screen puzzle."));
  }
};

// A catalogue cut short still names its complete subjects; the entry cut short is kept in the
// backup made before the file is first replaced.
TEST_F(DamagedDataTest, ACatalogueCutShortKeepsItsCompleteSubjectsAndIsKeptBeforeItIsReplaced) {
  const std::string cutShort = readDataFile("RUBNAMEN.QZ").substr(0, 60);
  writeDataFile("RUBNAMEN.QZ", cutShort);
  // Keys typed after leaving the word list editor are its type-ahead, so the run ends at the
  // edit menu.
  fake.pushKeys(confirmDataDirectory + "31Birds\r\rEAGLE\rOWL\r\r");
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_TRUE(screenShows("MAZELOGRAF Edit Menu"));
  EXPECT_EQ(screenState.windowStack.windowDepth, 3);
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ.BAK"), cutShort);
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"),
            "2\r\nANIMALS\r\nANIMALS OF FARM AND ZOO\r\n115\r\nBIRDS\r\nBIRDS\r\n2\r\n");
  EXPECT_EQ(readDataFile("BIRDS.RBK"), "EAGLE\r\n0\r\nOWL\r\n0\r\n");
}

// With the catalogue skipped, the word files of its subjects are still on disk; a subject added
// again under one of their names must not destroy the words the file holds: they stay beside the
// new ones.
TEST_F(DamagedDataTest, AWordFileLeftOutOfASkippedCatalogueKeepsItsWords) {
  const std::string fruitWords = readDataFile("FRUIT.RBK");
  writeDataFile("RUBNAMEN.QZ", "many\r\n");
  expectWrongFormatDialogAtStartUp();
  fake.pushKeys(confirmDataDirectory + esc + "31Fruit\r\rQQQ\r\r");
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_TRUE(screenShows("MAZELOGRAF Edit Menu"));
  std::string expected = fruitWords;
  expected.insert(expected.find("\nQUINCE") + 1, "QQQ\r\n0\r\n");
  EXPECT_EQ(readDataFile("FRUIT.RBK"), expected);
}

TEST_F(DamagedDataTest, APuzzleNumberFileOfTextIsSkippedAndKeptBeforeItIsReplaced) {
  writeDataFile("PUZZELNR.QZ", "one\r\ntwo\r\n");
  expectWrongFormatDialogAtStartUp();

  // Skipped, both numbers start from 1; the first screen puzzle replaces the file.
  runToQuit(confirmDataDirectory + esc + "1E" + esc + "y\r" + quit);
  EXPECT_EQ(readDataFile("PUZZELNR.QZ.BAK"), "one\r\ntwo\r\n");
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "1\r\n2\r\n");
}

TEST_F(DamagedDataTest, AWordFileWithoutItsFlagsIsSkippedAndOtherSubjectsStillPlay) {
  const std::string damaged = "APPLE\r\nPEAR\r\nPLUM\r\n";
  writeDataFile("FRUIT.RBK", damaged);
  fake.pushKeys(confirmDataDirectory + "1E");
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_TRUE(screenShows("Wrong file-format."));

  // Skipped, the picker leaves to the main menu; a puzzle of another subject is made.
  fake.pushKeys(confirmDataDirectory + "1E" + esc);
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_EQ(fake.screenText(), mainMenuScreen);
  EXPECT_EQ(screenState.windowStack.windowDepth, 2);

  runToQuit(confirmDataDirectory + "1E" + esc + "1A" + esc + "y\r" + quit);
  EXPECT_EQ(readDataFile("FRUIT.RBK"), damaged);
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "1\r\n1\r\n") << "the samples start at 1 and 0";
}

// A FIFO in the place of the catalogue does not hold start-up: it is no data file, the dialog
// says so, and skipping it leads to the main menu.
TEST_F(DamagedDataTest, ACatalogueThatIsAFifoIsReportedAndStartUpGoesOn) {
  std::filesystem::remove(dataFile("RUBNAMEN.QZ"));
  ASSERT_EQ(mkfifo(dataFile("RUBNAMEN.QZ").c_str(), 0644), 0);
  fake.pushKeys(confirmDataDirectory);
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_TRUE(screenShows(" ERROR WHILE READING FROM / WRITING TO DISK."));
  fake.pushKeys(confirmDataDirectory + esc);
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_EQ(fake.screenText(), mainMenuScreen);
  EXPECT_TRUE(std::filesystem::is_fifo(dataFile("RUBNAMEN.QZ")));
}

TEST_F(DamagedDataTest, ASettingsFileCutShortIsPassedOverSilentlyAndKeptBeforeItIsWritten) {
  writeDataFile("SETUP.QZ", "14\r\n12\r\n");
  fake.pushKeys(confirmDataDirectory);
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_EQ(fake.screenText(), mainMenuScreen);
  EXPECT_EQ(settings.screenRows, 10) << "none of the damaged file is taken";

  // "Write configuration" then replaces it with the settings in force.
  runToQuit(confirmDataDirectory + "432y00" + quit);
  EXPECT_EQ(readDataFile("SETUP.QZ.BAK"), "14\r\n12\r\n");
  EXPECT_EQ(readDataFile("SETUP.QZ").substr(0, 8), "10\r\n10\r\n");
}

}  // namespace
