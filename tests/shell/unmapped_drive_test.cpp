// A drive that stands for no directory, typed in the drive-and-path dialog at start-up: every
// file operation reports it, Esc skips each one, and the program goes on without data.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "program_test.h"
#include "storage/catalogue.h"
#include "storage/storage_state.h"

namespace {

// The shown drive letter fills the field: Backspace first, then the new letter.
const std::string chooseDriveQ = "\bQ\r\r";
const std::string esc = "\x1b";
constexpr const char* notReady = "File does not exist in Q: anymore !";

class UnmappedDriveTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    unsetenv("MAZELOGRAF_DRIVE_Q");
    copySamples();  // on drive C:, out of reach
  }

  std::size_t timesShown(const std::string& text) const {
    const std::string screen = fake.screenText();
    std::size_t count = 0;
    for (std::size_t at = screen.find(text); at != std::string::npos;
         at = screen.find(text, at + 1)) {
      ++count;
    }
    return count;
  }
};

TEST_F(UnmappedDriveTest, TheCatalogueLoadSaysTheDriveIsGone) {
  fake.pushKeys(chooseDriveQ);
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_EQ(timesShown("Error on drive Q: while reading or writing."), 1u);
  EXPECT_EQ(timesShown(notReady), 1u);
  EXPECT_EQ(timesShown("1. MAZELOGRAF screen puzzle."), 0u) << "the main menu came too early";
}

// An emptied drive field gives the drive ":", a blank one " :"; neither names a drive.
TEST_F(UnmappedDriveTest, ADriveFieldWithoutALetterSaysTheFileIsMissing) {
  const struct {
    std::string keys;
    const char* driveLine;
  } cases[] = {
      {"\b\r\r", "Error on drive : while reading or writing."},
      {"\b \r\r", "Error on drive  : while reading or writing."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driveLine);
    fake.pushKeys(c.keys);
    EXPECT_FALSE(runProgramToEnd());
    EXPECT_EQ(timesShown(c.driveLine), 1u);
    EXPECT_EQ(timesShown("File does not exist in directory."), 1u);
    fake.pushKeys(c.keys + esc + esc + "5y");
    EXPECT_FALSE(runProgramToEnd());
    EXPECT_EQ(lastEnd.exitCode, 0);
    EXPECT_FALSE(lastEnd.scriptExhausted);
  }
}

TEST_F(UnmappedDriveTest, EscSkipsTheCatalogueAndTheNumbersAndTheMainMenuWorks) {
  fake.pushKeys(chooseDriveQ + esc + esc);
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_EQ(fake.screenText(), mainMenuScreen);
  EXPECT_EQ(storageState.subjectCount, 0);

  // Without subjects the puzzle choices come straight back; quitting ends the program.
  fake.pushKeys(chooseDriveQ + esc + esc + "125y");
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_FALSE(lastEnd.scriptExhausted);
  EXPECT_EQ(lastEnd.exitCode, 0);
  EXPECT_EQ(fake.bellCount, 0);
}

TEST_F(UnmappedDriveTest, WritingTheConfigurationSaysTheDriveIsGoneAndEscGoesOn) {
  const std::string writeConfiguration = chooseDriveQ + esc + esc + "432y";
  fake.pushKeys(writeConfiguration);
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_EQ(timesShown(notReady), 1u);

  fake.pushKeys(writeConfiguration + esc + "005y");
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_FALSE(lastEnd.scriptExhausted);
  EXPECT_EQ(lastEnd.exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(dataFile("SETUP.QZ")));
}

}  // namespace
