/*
 * Checks the two windows shown when a disk operation fails: the error dialog, which answers
 * whether the operation is given up, and the data loss warning, which just waits for a key. The
 * tests queue keys on the fake console, run the window and read its screen afterwards. With no key
 * left that closes the window, run() returns false and the window stays on screen for inspection;
 * with a closing key it returns true and the answer can be checked.
 */
#include "storage/disk_error.h"

#include "platform/keys/key_codes.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage_test.h"

using platform::IoCondition;

namespace {

using DiskErrorTest = StorageTest;

// The drive comes from settings.subjectDrive, not from the condition, so each case sets its own.
// It appears in the drive line and within some messages: driveNotReady with "A:" must give "File
// does not exist in A: anymore !". Several conditions share one message.
TEST_F(DiskErrorTest, EachConditionShowsItsMessageBelowTheDriveLine) {
  const struct {
    IoCondition condition;
    const char* drive;
    const char* message;
  } cases[] = {
      {IoCondition::fileNotFound, "C:", "File does not exist in directory."},
      {IoCondition::pathNotFound, "C:", "File does not exist in directory."},
      {IoCondition::invalidDrive, ":", "File does not exist in directory."},
      {IoCondition::tooManyOpenFiles, "C:", "Too many file open."},
      {IoCondition::accessDenied, "C:", "Too many entry's in directory."},
      {IoCondition::diskWriteError, "C:", "Disk in drive C: full."},
      {IoCondition::invalidNumericFormat, "C:", "Wrong file-format."},
      {IoCondition::diskReadError, "C:", "General Error."},
      {IoCondition::driveNotReady, "A:", "File does not exist in A: anymore !"},
      {IoCondition::writeProtected, "B:", "File does not exist in B: anymore !"},
      {IoCondition::generalFailure, "C:", "File does not exist in C: anymore !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    settings.subjectDrive = c.drive;
    EXPECT_FALSE(run([&] { showDiskError(c.condition); }));  // waits for ENTER or ESC
    // The text area of the window (columns 7 to 73, rows 8 to 20) starts at column 9, row 11.
    const std::string driveLine =
        std::string("Error on drive ") + c.drive + " while reading or writing.";
    const std::string message = c.message;
    // One position more than the text is read, and it must be blank: a longer message that merely
    // begins with the expected words would fail here.
    EXPECT_EQ(fake.textAt(12, 13, static_cast<int>(driveLine.size()) + 1), driveLine + " ");
    EXPECT_EQ(fake.textAt(12, 15, static_cast<int>(message.size()) + 1), message + " ");
    EXPECT_NE(fake.rowText(9).find(" ERROR WHILE READING FROM / WRITING TO DISK."),
              std::string::npos);
    EXPECT_NE(fake.rowText(19).find("ENTER to repeat, ESC to skip."), std::string::npos);
    // The dialog was left open without an answer, so it has to be closed before the next case
    // draws its own.
    closeAllWindows();
  }
}

TEST_F(DiskErrorTest, EnterAsksForTheOperationToBeTriedAgain) {
  // Starts as the opposite of the expected answer, so a dialog that returned nothing useful could
  // not pass by chance.
  bool skipped = true;
  fake.pushKey(platform::character::enter);
  ASSERT_TRUE(run([&] { skipped = showDiskError(IoCondition::fileNotFound); }));
  EXPECT_FALSE(skipped);
  EXPECT_FALSE(screenShows("ERROR"));  // the window is closed again
}

TEST_F(DiskErrorTest, EscGivesTheOperationUp) {
  bool skipped = false;
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(run([&] { skipped = showDiskError(IoCondition::diskWriteError); }));
  EXPECT_TRUE(skipped);
}

// Neither a letter, a space nor a function key answers the dialog. The three keys give three
// beeps, and run() returns false because the dialog is still waiting after the last one.
TEST_F(DiskErrorTest, OtherKeysBeepAndLeaveTheDialogOpen) {
  fake.pushKeys("x ");
  fake.pushExtended(platform::scan::f1);
  EXPECT_FALSE(run([] { showDiskError(IoCondition::fileNotFound); }));
  EXPECT_EQ(fake.bellCount, 3);
  EXPECT_TRUE(screenShows("File does not exist in directory."));
}

TEST_F(DiskErrorTest, TheDataLossWarningEndsScrolledUpByOneRow) {
  EXPECT_FALSE(run(showDataLossWarning));
  const char* expected[] = {
      "┌──────────────────────────────────────────────────────────┐",
      "│                 PROBABLE LOSS OF DATA !!!                │",
      "├──────────────────────────────────────────────────────────┤",
      "│                                                          │",
      "│   Impossible to save data to disk !!!                    │",
      "│                                                          │",
      "│   Probable you lost some important data.                 │",
      "│ Programm will continue.                                  │",
      "│                                                          │",
      "├──────────────────────────────────────────────────────────┤",
      "│                       Hit any key.                       │",
      "└──────────────────────────────────────────────────────────┘",
  };
  // The twelve screen rows 7 to 18 match expected[0] to expected[11], borders included, so a shift
  // by even one row fails.
  for (int row = 7; row <= 18; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(fake.textAt(18, row, 60), expected[row - 7]);
  }
}

// A plain letter is enough here, whereas the error dialog accepts just ENTER or ESC.
TEST_F(DiskErrorTest, TheDataLossWarningClosesAtAnyKey) {
  fake.pushKey('q');
  ASSERT_TRUE(run(showDataLossWarning));
  EXPECT_FALSE(screenShows("PROBABLE"));
}

}  // namespace
