/*
 * Tests the questions that read and write SETUP.QZ, and the drive and path dialog. otherSetup and
 * fileContent give one reference file for both directions: reading must bring its values into the
 * settings, and writing the same settings must give the same bytes. The fixture leaves four
 * windows open, so a question is the fifth, and answering it returns to depth 4.
 */
#include "config/file_options.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/configuration_menu.h"
#include "config_test.h"
#include "settings/settings.h"

namespace {

// Position (5, 2) of the question is screen column 7 + 5 - 1 = 11, row 17.
constexpr AreaOrigin readArea{7, 16};

// A settings file with other sizes, colours, drive and path than the standard ones: frame 14 on
// 1, heading 15 on 4, text 0 on 3, marked 12 on 2, frame style 4, beep off.
std::vector<std::string> otherSetup(const std::string& drive, const std::string& path) {
  // One string for each line of the file, in its order: sizes, maximum word length, fill mode,
  // empty cell percentage, five foregrounds, five backgrounds, beep, drive, path, form feed code,
  // catalogue name, frame style.
  return {"14", "20", "40", "30", "72", "60", "9", "0",   "90", "7",   "14",       "15", "0",
          "12", "0",  "1",  "4",  "3",  "2",  "0", drive, path, "268", "RUBNAMEN", "4"};
}

std::string fileContent(const std::vector<std::string>& lines) {
  std::string content;
  // The last line ends in CR LF as well, and the comparisons are exact.
  for (const std::string& line : lines) content += line + "\r\n";
  return content;
}

class FileOptionsTest : public ConfigTest {
 protected:
  // The file options menu as the configuration menu opens it.
  void SetUp() override {
    ConfigTest::SetUp();
    // The file options menu opens over the title window, main menu and configuration menu, so
    // those three must stand first.
    reopenConfigurationLevels();
    openFileOptionsMenu();
  }
};

TEST_F(FileOptionsTest, MenuAndReadQuestionShowTheirLines) {
  EXPECT_EQ(fake.textAt(21, 17, 23), "2. Write configuration.");
  EXPECT_FALSE(run(confirmReadSetup));
  EXPECT_EQ(areaText(readArea, 5, 2, 41), "Read the configuration from disk (Y/N) ? ");
  EXPECT_EQ(windowDepth(), 5);
}

// Checks a frame corner of each of the four windows, since windows already open must be drawn
// again in the new colours: 14 on 1 is attribute 1 * 16 + 14 = 30.
TEST_F(FileOptionsTest, ReadRepaintsAllFourWindowsInTheFilesColours) {
  writeDataFile("SETUP.QZ", fileContent(otherSetup("C:", "\\")));
  fake.pushKeys("y");
  EXPECT_TRUE(run(confirmReadSetup));
  EXPECT_EQ(windowDepth(), 4);
  EXPECT_EQ(settings.screenRows, 14);
  EXPECT_EQ(settings.frameStyle, 4);
  EXPECT_FALSE(settings.beepOn);
  const std::uint8_t frame = attribute(14, 1);
  EXPECT_EQ(fake.attributeAt(1, 1), frame);    // title window
  EXPECT_EQ(fake.attributeAt(10, 6), frame);   // main menu
  EXPECT_EQ(fake.attributeAt(20, 9), frame);   // configuration menu
  EXPECT_EQ(fake.attributeAt(15, 12), frame);  // file options menu
  EXPECT_EQ(fake.attributeAt(17, 13), attribute(15, 4));
  EXPECT_EQ(fake.textAt(21, 16, 22), "1. Read configuration.");
  EXPECT_EQ(fake.attributeAt(21, 16), attribute(0, 3));
  EXPECT_EQ(fake.screenText().find("Read the configuration"), std::string::npos);
}

TEST_F(FileOptionsTest, ReadTakesTheFilesDriveAndPathForTheNextWrite) {
  // Stands in for drive D:, which the environment variable maps to this directory. The file read
  // comes from the data directory, the one written must land here.
  const std::filesystem::path driveD = dataDirectory / "drive-d";
  std::filesystem::create_directories(driveD / "PUZZELS");
  setenv("MAZELOGRAF_DRIVE_D", driveD.c_str(), 1);
  writeDataFile("SETUP.QZ", fileContent(otherSetup("D:", "\\PUZZELS\\")));
  fake.pushKeys("Y");
  EXPECT_TRUE(run(confirmReadSetup));
  EXPECT_EQ(settings.subjectDrive, "D:");
  EXPECT_EQ(settings.subjectPath, "\\PUZZELS\\");
  // Changed between reading and writing, so the first line must be 7 and the file cannot be a mere
  // copy of the one read.
  settings.screenRows = 7;
  fake.pushKeys("Y");
  EXPECT_TRUE(run(confirmWriteSetup));
  // The variable belongs to the whole process and would otherwise reach later tests.
  unsetenv("MAZELOGRAF_DRIVE_D");
  std::vector<std::string> expected = otherSetup("D:", "\\PUZZELS\\");
  expected[0] = "7";
  std::ifstream written(driveD / "PUZZELS" / "SETUP.QZ", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), fileContent(expected));
}

// The paper width of 44 must survive, which shows that a missing file neither resets the settings
// nor rings the bell.
TEST_F(FileOptionsTest, ReadWithoutAFileRebuildsTheSameScreenSilently) {
  const std::string before = fake.screenText();
  settings.paperWidth = 44;
  fake.pushKeys("Y");
  EXPECT_TRUE(run(confirmReadSetup));
  EXPECT_EQ(windowDepth(), 4);
  EXPECT_EQ(settings.paperWidth, 44);
  EXPECT_EQ(fake.screenText(), before);
  EXPECT_EQ(fake.bellCount, 0);
}

TEST_F(FileOptionsTest, NoEnterAndEscLeaveTheSettingsAndOtherKeysBeep) {
  writeDataFile("SETUP.QZ", fileContent(otherSetup("C:", "\\")));
  for (const char* no : {"n", "N", "\r", "\x1b"}) {
    SCOPED_TRACE(static_cast<int>(no[0]));
    fake.bellCount = 0;
    // x and 3 ring once each before the refusal closes the question.
    fake.pushKeys(std::string("x3") + no);
    EXPECT_TRUE(run(confirmReadSetup));
    EXPECT_EQ(fake.bellCount, 2);
    EXPECT_EQ(windowDepth(), 4);
    // The file holds 14 rows, so 10 shows that it was not read.
    EXPECT_EQ(settings.screenRows, 10);
    fake.pushKeys(std::string("q") + no);
    EXPECT_TRUE(run(confirmWriteSetup));
  }
  // A write would have stored the 10 rows now in the settings, so the unchanged content shows that
  // all four refusals held.
  EXPECT_EQ(readDataFile("SETUP.QZ"), fileContent(otherSetup("C:", "\\")));
}

TEST_F(FileOptionsTest, WriteStoresExactlyTheWorkingSettings) {
  settings.screenRows = 14;
  settings.screenColumns = 20;
  settings.printerRows = 40;
  settings.printerColumns = 30;
  settings.paperLength = 72;
  settings.paperWidth = 60;
  settings.maxWordLength = 9;
  settings.fillMode = 0;
  settings.emptyCellPercentage = 90;
  // Entry 0 is not written. From entry 1 the table alternates foreground and background, while the
  // file lists the five foregrounds 7, 14, 15, 0, 12 and then the backgrounds 0, 1, 4, 3, 2.
  settings.colourTable = {0, 7, 0, 14, 1, 15, 4, 0, 3, 12, 2};
  applyColourTable();
  settings.beepOn = false;
  settings.formFeedCode = 268;
  settings.frameStyle = 4;
  selectFramePieces();
  fake.pushKeys("y");
  EXPECT_TRUE(run(confirmWriteSetup));
  EXPECT_EQ(readDataFile("SETUP.QZ"), fileContent(otherSetup("C:", "\\")));
  EXPECT_EQ(windowDepth(), 4);
}

TEST_F(FileOptionsTest, DriveAndPathDialogRunsOverTheMenuAndReturnsToIt) {
  // runFileOptionsMenu opens the menu itself, so the fixture's copy is closed first to end at
  // depth 4.
  closeWindow();
  // The literal is split because a hex escape takes in all hex digits that follow, and the "a"
  // would become part of it. The typed "a" and "data" are stored as "A:" and "\DATA\".
  fake.pushKeys(
      "3\x08"
      "a\r");
  fake.pushKeys("data\r");
  EXPECT_FALSE(run(runFileOptionsMenu));
  EXPECT_EQ(settings.subjectDrive, "A:");
  EXPECT_EQ(settings.subjectPath, "\\DATA\\");
  EXPECT_EQ(windowDepth(), 4);
  EXPECT_EQ(fake.textAt(21, 18, 20), "3. Set drive + path.");
  EXPECT_EQ(fake.screenText().find("SET DRIVE AND PATH"), std::string::npos);
}

}  // namespace
