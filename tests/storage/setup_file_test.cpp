/*
 * Checks that the program's settings survive being written to SETUP.QZ and read back, and what
 * happens when that file is missing, damaged or holds odd values. Saving goes through
 * runFileOperation and so may end in the disk error dialog, while loading runs silently and
 * reports just a condition. A line that cannot be read rejects the whole file, but a readable
 * number outside its range is replaced by its standard value and the rest is kept. Most tests
 * start from a copy of the standard lines and change one or more of them.
 */
#include "storage/setup_file.h"

#include <vector>

#include "platform/keys/key_codes.h"
#include "screen/windows.h"
#include "storage_test.h"

using platform::IoCondition;

namespace {

const std::vector<std::string> standardLines = {
    "10", "10", "12", "12", "66", "80", "19", "1",  "100", "7",  "7",        "7", "7",
    "7",  "0",  "0",  "0",  "0",  "0",  "1",  "C:", "\\",  "12", "RUBNAMEN", "1"};

std::string fileOf(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  return content;
}

class SetupFileTest : public StorageTest {
 protected:
  // The return value tells just whether loadSetup came back without waiting for a key; whether the
  // file was accepted is in setupCondition, which has to be checked separately.
  bool load() {
    return run([this] { setupCondition = loadSetup(); });
  }
  void writeSetup(const std::vector<std::string>& lines) {
    writeDataFile("SETUP.QZ", fileOf(lines));
  }

  IoCondition setupCondition = IoCondition::none;
};

TEST_F(SetupFileTest, TheStandardSettingsAreTheStandardContentColumn) {
  ASSERT_TRUE(runFileOperation(saveSetup));
  EXPECT_FALSE(outcome.fileSkipped);
  EXPECT_EQ(readDataFile("SETUP.QZ"), fileOf(standardLines));
}

// Nearly all values here differ from the standard ones, so a setting that is not written or not
// read back shows up after the reset. The final save must then give the same bytes as the first.
TEST_F(SetupFileTest, AWrittenFileReadsBackToTheSameSettings) {
  settings.screenRows = 16;
  settings.printerColumns = 36;
  settings.paperLength = 72;
  settings.paperWidth = 21;
  settings.maxWordLength = 5;
  settings.fillMode = 0;
  settings.emptyCellPercentage = 85;
  settings.colourTable = {0, 1, 2, 3, 4, 5, 6, 7, 0, 14, 7};
  settings.beepOn = false;
  settings.formFeedCode = 999;
  settings.catalogueName = "MYLIST";
  settings.frameStyle = 4;
  ASSERT_TRUE(runFileOperation(saveSetup));
  const std::string written = readDataFile("SETUP.QZ");
  const auto writtenColours = settings.colourTable;

  resetToStandard();
  // Set apart from 999, so that the value checked below can have come only from the file.
  settings.formFeedCode = 12;
  ASSERT_TRUE(load());
  EXPECT_EQ(setupCondition, IoCondition::none);
  EXPECT_EQ(settings.screenRows, 16);
  EXPECT_EQ(settings.printerColumns, 36);
  EXPECT_EQ(settings.paperLength, 72);
  EXPECT_EQ(settings.paperWidth, 21);
  EXPECT_EQ(settings.maxWordLength, 5);
  EXPECT_EQ(settings.fillMode, 0);
  EXPECT_EQ(settings.emptyCellPercentage, 85);
  EXPECT_EQ(settings.colourTable, writtenColours);
  EXPECT_FALSE(settings.beepOn);
  EXPECT_EQ(settings.formFeedCode, 999);
  EXPECT_EQ(settings.catalogueName, "MYLIST");
  EXPECT_EQ(settings.frameStyle, 4);
  EXPECT_EQ(settings.framePieces, frameStyleTable[4]);
  // The colour pairs are not in the file but follow from the colour table: entries 1 and 2 give
  // the screen pair, 7 and 8 the text pair, 9 and 10 the marked pair. The first marked colour
  // becomes 142, which is 14 + 128, while the table itself keeps 14.
  EXPECT_EQ(settings.screenColours, (ColourPair{1, 2}));
  EXPECT_EQ(settings.textColours, (ColourPair{7, 0}));
  EXPECT_EQ(settings.markedColours, (ColourPair{142, 7}));
  std::filesystem::remove(dataFile("SETUP.QZ"));
  ASSERT_TRUE(runFileOperation(saveSetup));
  EXPECT_EQ(readDataFile("SETUP.QZ"), written);
}

// The drive and path in the file take effect after it is read: the file is found under the
// settings in force before the load, not at the place it names.
TEST_F(SetupFileTest, TheFileIsReadFromTheDriveInForceAndThenNamesItsOwnDrive) {
  std::vector<std::string> lines = standardLines;
  lines[20] = "A:";
  lines[21] = "\\ELSEWHERE\\";
  writeSetup(lines);
  ASSERT_TRUE(load());
  EXPECT_EQ(settings.subjectDrive, "A:");
  EXPECT_EQ(settings.subjectPath, "\\ELSEWHERE\\");
}

TEST_F(SetupFileTest, WithoutDriveAndPathTheFileOfTheCurrentDirectoryIsRead) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::create_directory(dataDirectory / "current");
  std::vector<std::string> lines = standardLines;
  lines[0] = "14";
  writeDataFile("current/SETUP.QZ", fileOf(lines));
  std::filesystem::current_path(dataDirectory / "current");
  settings.subjectDrive = "";
  settings.subjectPath = "";
  // The result is kept rather than asserted at once, because a failed assertion would leave the
  // test before the working directory, which the whole process shares, is set back.
  const bool returned = load();
  std::filesystem::current_path(before);
  ASSERT_TRUE(returned);
  EXPECT_EQ(settings.screenRows, 14);
}

TEST_F(SetupFileTest, AMissingFileIsSilentAndChangesNothing) {
  settings.screenRows = 7;
  ASSERT_TRUE(load());
  EXPECT_NE(setupCondition, IoCondition::none);
  EXPECT_EQ(settings.screenRows, 7);
  EXPECT_EQ(fake.bellCount, 0);
  EXPECT_EQ(fake.screenText().find_first_not_of(" \n"), std::string::npos);
}

// A damaged file is ignored as a whole, silently.
TEST_F(SetupFileTest, ADamagedFileIsSilentAndChangesNothing) {
  const struct {
    int line;
    const char* value;
  } cases[] = {{1, "ten"}, {9, ""}, {14, "7a"}, {20, "on"}, {23, "x"}, {25, "-"}, {0, nullptr}};
  for (const auto& c : cases) {
    std::vector<std::string> lines = standardLines;
    lines[0] = "16";
    if (c.value != nullptr) {
      SCOPED_TRACE(std::string("line ") + std::to_string(c.line) + " \"" + c.value + "\"");
      lines[c.line - 1] = c.value;
    } else {
      // The case without a value tests a file that is too short: every remaining line is valid,
      // but the last one is gone.
      lines.pop_back();  // 24 lines
    }
    writeSetup(lines);
    settings.screenRows = 7;
    settings.subjectDrive = "C:";
    ASSERT_TRUE(load());
    EXPECT_NE(setupCondition, IoCondition::none);
    EXPECT_EQ(settings.screenRows, 7);
    EXPECT_EQ(fake.bellCount, 0);
    EXPECT_EQ(fake.screenText().find_first_not_of(" \n"), std::string::npos);
  }
}

struct RangeCase {
  int line;
  const char* value;
  std::int16_t expected;
};

std::int16_t valueOfLine(int line) {
  switch (line) {
    case 1:
      return settings.screenRows;
    case 2:
      return settings.screenColumns;
    case 3:
      return settings.printerRows;
    case 4:
      return settings.printerColumns;
    case 5:
      return settings.paperLength;
    case 6:
      return settings.paperWidth;
    case 7:
      return settings.maxWordLength;
    case 8:
      return settings.fillMode;
    case 9:
      return settings.emptyCellPercentage;
    case 20:
      return settings.beepOn ? 1 : 0;
    case 23:
      return settings.formFeedCode;
    case 25:
      return settings.frameStyle;
    default:
      return settings.colourTable[line <= 14 ? 1 + 2 * (line - 10) : 2 + 2 * (line - 15)];
  }
}

TEST_F(SetupFileTest, AValueOutsideItsRangeTakesItsStandardValue) {
  const RangeCase cases[] = {
      {1, "17", 10},    {1, "5", 10},  {1, "6", 6},    {1, "16", 16},   {2, "37", 10},
      {2, "4", 10},     {2, "36", 36}, {3, "56", 12},  {3, "7", 12},    {3, "55", 55},
      {4, "4", 12},     {4, "5", 5},   {5, "0", 66},   {5, "1000", 66}, {5, "999", 999},
      {6, "20", 80},    {6, "81", 80}, {6, "21", 21},  {7, "4", 19},    {7, "20", 19},
      {7, "5", 5},      {8, "7", 7},   {9, "84", 100}, {9, "101", 100}, {9, "85", 85},
      {10, "16", 7},    {10, "-1", 7}, {14, "15", 15}, {14, "16", 7},   {15, "8", 0},
      {19, "7", 7},     {19, "-2", 0}, {20, "2", 1},   {20, "0", 0},    {23, "0", 12},
      {23, "1000", 12}, {23, "1", 1},  {25, "0", 1},   {25, "5", 1},    {25, "4", 4},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(std::string("line ") + std::to_string(c.line) + " \"" + c.value + "\"");
    // Needed for each case, as an accepted value such as 16 rows would otherwise still be in force
    // in the next one.
    resetToStandard();
    std::vector<std::string> lines = standardLines;
    lines[c.line - 1] = c.value;
    writeSetup(lines);
    ASSERT_TRUE(load());
    EXPECT_EQ(setupCondition, IoCondition::none);
    EXPECT_EQ(valueOfLine(c.line), c.expected);
  }
}

TEST_F(SetupFileTest, ACatalogueNameThatIsNotAPlainFileNameTakesTheStandardName) {
  const char* cases[] = {"", "..", "..\\X", "A\\B", "A/B", "D:LIST"};
  for (const char* name : cases) {
    SCOPED_TRACE(std::string("name \"") + name + "\"");
    std::vector<std::string> lines = standardLines;
    lines[23] = name;
    writeSetup(lines);
    // Neither the name in the file nor the standard one, so finding RUBNAMEN afterwards proves
    // that the load replaced it.
    settings.catalogueName = "SOMETHIN";
    ASSERT_TRUE(load());
    EXPECT_EQ(settings.catalogueName, "RUBNAMEN");
  }
  std::vector<std::string> lines = standardLines;
  // A plain name that is too long is shortened to its first eight characters, not rejected.
  lines[23] = "VERYLONGLIST";
  writeSetup(lines);
  ASSERT_TRUE(load());
  EXPECT_EQ(settings.catalogueName, "VERYLONG");
}

// ENTER repeats the save, which fails again as the directory is still missing, so the dialog opens
// once more and waits with no key left. ESC in the second run ends it, and the outcome keeps the
// condition that caused the skip.
TEST_F(SetupFileTest, ASaveThatCannotCreateTheFileGoesThroughTheDialog) {
  settings.subjectPath = "\\MISSING\\";
  fake.pushKey(platform::character::enter);
  EXPECT_FALSE(runFileOperation(saveSetup));
  EXPECT_TRUE(screenShows("File does not exist in directory."));
  closeAllWindows();
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(runFileOperation(saveSetup));
  EXPECT_TRUE(outcome.fileSkipped);
  EXPECT_EQ(outcome.ioError, IoCondition::pathNotFound);
}

}  // namespace
