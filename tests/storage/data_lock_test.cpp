// The data directory's lock: every change of a shared file is made under it, takes nest, the
// lock is never held while the user is asked anything, and a wait for another run ends in the
// disk error dialog after 30 s of the (fake) clock.

#include "storage/data_lock.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fakes/fake_files.h"
#include "platform/files/data_files.h"
#include "platform/files/directory_lock.h"
#include "platform/keys/key_codes.h"
#include "screen/windows.h"
#include "storage/file_operation.h"
#include "storage_test.h"

using platform::FileOperation;
using platform::IoCondition;
using platform::LockAttempt;

namespace {

class DataLockTest : public FakeFilesTest {
 protected:
  // What another run sees when it tries the lock now.
  LockAttempt anotherRunTries() {
    platform::DirectoryLock other;
    const LockAttempt attempt = other.tryTake(dataFile(".mazelograf-lock"));
    other.release();
    return attempt;
  }
  // A change of the number file whose merge notes that it ran.
  bool runNotedChange(bool& changed) {
    return runFileOperation([&] {
      return changeDataFile("PUZZELNR.QZ",
                            [&](const std::vector<std::string>*, std::vector<std::string>&) {
                              changed = true;
                              return true;
                            });
    });
  }
};

TEST_F(DataLockTest, TakesNestAndTheLockGoesWithTheLastRelease) {
  ASSERT_TRUE(run([this] {
    ASSERT_TRUE(holdDataLock());
    {
      const DataLockHold inner;
      EXPECT_TRUE(inner.taken());
      EXPECT_EQ(anotherRunTries(), LockAttempt::busy);
    }
    EXPECT_EQ(anotherRunTries(), LockAttempt::busy);
    releaseDataLock();
  }));
  EXPECT_EQ(anotherRunTries(), LockAttempt::taken);
  EXPECT_EQ(files.calls, (std::vector<std::string>{"lock", "unlock"}));
}

TEST_F(DataLockTest, ASaveReadsTheFileAgainUnderTheLock) {
  ASSERT_TRUE(run([] {
    changeDataFile("RUBNAMEN.QZ",
                   [](const std::vector<std::string>*, std::vector<std::string>& merged) {
                     merged = {"0"};
                     return true;
                   });
  }));
  EXPECT_EQ(files.calls, (std::vector<std::string>{"lock", "read C:\\RUBNAMEN.QZ",
                                                   "write C:\\RUBNAMEN.QZ", "unlock"}));
}

// While the dialog waits for the user another run may go on; ENTER takes the lock again and the
// repeat starts from reading the file as that run left it.
TEST_F(DataLockTest, TheDiskErrorDialogGivesTheLockBackAndEnterReadsAfresh) {
  writeDataFile("RUBNAMEN.QZ", "1\r\nA\r\nAa\r\n1\r\n");
  files.failNext(FileOperation::write, IoCondition::diskWriteError);
  LockAttempt seenByTheOtherRun = LockAttempt::busy;
  fake.whileWaitingForKey = [&] {
    seenByTheOtherRun = anotherRunTries();
    writeDataFile("RUBNAMEN.QZ", "1\r\nB\r\nBb\r\n1\r\n");  // the other run saves
  };
  fake.pushKey(platform::character::enter);
  std::vector<std::string> seen;
  ASSERT_TRUE(runFileOperation([&] {
    return changeDataFile("RUBNAMEN.QZ", [&seen](const std::vector<std::string>* current,
                                                 std::vector<std::string>& merged) {
      seen.push_back(current->at(1));
      merged = *current;
      merged.push_back("ONE MORE");
      return true;
    });
  }));
  EXPECT_EQ(seenByTheOtherRun, LockAttempt::taken);
  EXPECT_FALSE(outcome.fileSkipped);
  EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "1\r\nB\r\nBb\r\n1\r\nONE MORE\r\n");
  EXPECT_EQ(anotherRunTries(), LockAttempt::taken);
}

TEST_F(DataLockTest, AWaitOfThirtySecondsEndsInTheDialogThatNamesTheOtherRun) {
  const struct {
    int holder;
    const char* message;
  } cases[] = {
      {4711, "Files in use by another MAZELOGRAF (process 4711)."},
      {0, "Files in use by another MAZELOGRAF."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    closeAllWindows();
    files.holdLockElsewhere(1'000'000, c.holder);
    fake.steadyTime = 0;
    EXPECT_FALSE(run([] { holdDataLock(); }));
    EXPECT_TRUE(screenShows(c.message));
    EXPECT_GE(fake.steadyTime, 30'000u);
    EXPECT_LT(fake.steadyTime, 30'200u);
    resetStorageState();
  }
}

// ENTER waits once more; ESC gives up, and the change is not made.
TEST_F(DataLockTest, EnterWaitsAgainAndEscGivesTheChangeUp) {
  writeDataFile("PUZZELNR.QZ", "3\r\n4\r\n");
  files.holdLockElsewhere(1'000'000, 99);
  fake.pushKey(platform::character::enter);
  fake.pushKey(platform::character::escape);
  bool changed = false;
  ASSERT_TRUE(runNotedChange(changed));
  EXPECT_TRUE(outcome.fileSkipped);
  EXPECT_EQ(outcome.ioError, IoCondition::filesInUse);
  EXPECT_FALSE(changed);
  EXPECT_GE(fake.steadyTime, 60'000u);
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "3\r\n4\r\n");
}

TEST_F(DataLockTest, TheLockIsTakenAsSoonAsTheOtherRunLetsItGo) {
  files.holdLockElsewhere(25, 99);
  ASSERT_TRUE(run([] { EXPECT_TRUE(holdDataLock()); }));
  EXPECT_EQ(fake.steadyTime, 2'500u);
  EXPECT_FALSE(screenShows("Files in use"));
  releaseDataLock();
}

// The data-loss warning, shown in the middle of a generation, waits for its key without the lock
// too, and the generation has it again after.
TEST_F(DataLockTest, TheDataLossWarningWaitsWithoutTheLock) {
  LockAttempt seenByTheOtherRun = LockAttempt::busy;
  fake.whileWaitingForKey = [&] { seenByTheOtherRun = anotherRunTries(); };
  fake.pushKey(' ');
  ASSERT_TRUE(run([&] {
    const DataLockHold hold;
    showDataLossWarning();
    EXPECT_EQ(anotherRunTries(), LockAttempt::busy);
  }));
  EXPECT_EQ(seenByTheOtherRun, LockAttempt::taken);
  EXPECT_EQ(anotherRunTries(), LockAttempt::taken);
}

// A lock file that is no lock stops the change at once, in the dialog, as general failure for
// what is not a regular file; ESC leaves every file as it was.
TEST_F(DataLockTest, ALockFileThatIsNoLockStopsTheChangeInTheDialog) {
  writeDataFile("PUZZELNR.QZ", "3\r\n4\r\n");
  ASSERT_EQ(::mkfifo(dataFile(".mazelograf-lock").c_str(), 0644), 0);
  IoCondition asked = IoCondition::none;
  fake.whileWaitingForKey = [&] {
    asked = screenShows("File does not exist in C: anymore !") ? IoCondition::generalFailure
                                                               : IoCondition::none;
  };
  fake.pushKey(platform::character::escape);
  bool changed = false;
  ASSERT_TRUE(runNotedChange(changed));
  EXPECT_EQ(asked, IoCondition::generalFailure);
  EXPECT_TRUE(outcome.fileSkipped);
  EXPECT_EQ(outcome.ioError, IoCondition::generalFailure);
  EXPECT_FALSE(changed);
  EXPECT_EQ(fake.steadyTime, 0u) << "no wait for a lock that cannot come";
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "3\r\n4\r\n");
  EXPECT_EQ(lockRefusalReason(), "it is a FIFO, not a regular file");
}

// ENTER tries the lock file again: once it is a lock again the change is made.
TEST_F(DataLockTest, EnterTriesAMendedLockFileAgain) {
  writeDataFile("PUZZELNR.QZ", "3\r\n4\r\n");
  std::filesystem::create_directory(dataFile(".mazelograf-lock"));
  fake.whileWaitingForKey = [&] { std::filesystem::remove(dataFile(".mazelograf-lock")); };
  fake.pushKey(platform::character::enter);
  ASSERT_TRUE(runFileOperation([&] {
    return changeDataFile("PUZZELNR.QZ",
                          [&](const std::vector<std::string>*, std::vector<std::string>& merged) {
                            merged = {"5", "4"};
                            return true;
                          });
  }));
  EXPECT_FALSE(outcome.fileSkipped);
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "5\r\n4\r\n");
  EXPECT_TRUE(std::filesystem::is_regular_file(dataFile(".mazelograf-lock")));
}

}  // namespace
