// The lock of a data directory: flock on its lock file, which another open of the file (another
// run, or a second descriptor of this one) finds busy; its holder as /proc/locks names it; and
// the owners of the files a save leaves, as root may set them.

#include "platform/files/directory_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/files/files.h"
#include "support/temporary_drive.h"

namespace fs = std::filesystem;
using platform::DirectoryLock;
using platform::IoCondition;
using platform::LockAttempt;

namespace {

using DirectoryLockTest = TemporaryDrive;

TEST_F(DirectoryLockTest, AHeldLockIsBusyForEveryOtherOpenUntilItIsLetGo) {
  DirectoryLock ours;
  DirectoryLock theirs;
  const fs::path lockFile = host(".mazelograf-lock");
  ASSERT_EQ(ours.tryTake(lockFile), LockAttempt::taken);
  EXPECT_TRUE(fs::is_regular_file(lockFile));
  EXPECT_EQ(theirs.tryTake(lockFile), LockAttempt::busy);
  EXPECT_EQ(DirectoryLock::holder(lockFile), ::getpid());
  ours.release();
  EXPECT_EQ(theirs.tryTake(lockFile), LockAttempt::taken);
  EXPECT_EQ(ours.tryTake(lockFile), LockAttempt::busy);
  theirs.release();
  EXPECT_EQ(DirectoryLock::holder(lockFile), 0);
}

// A directory where no lock file can be made has nothing another run could share safely either;
// the run goes on without the lock, as before there were locks.
TEST_F(DirectoryLockTest, NoLockFileMeansNoWait) {
  DirectoryLock lock;
  EXPECT_EQ(lock.tryTake(host("missing/.mazelograf-lock")), LockAttempt::taken);
}

TEST(ProcLocks, TheHolderIsTheProcessOfTheFlockOnThatFile) {
  const std::string locks =
      "1: POSIX  ADVISORY  WRITE 300 08:01:42 0 EOF\n"
      "2: FLOCK  ADVISORY  WRITE 4711 08:01:42 0 EOF\n"
      "2: -> FLOCK  ADVISORY  WRITE 4800 08:01:42 0 EOF\n"
      "3: FLOCK  ADVISORY  WRITE 999 00:1f:42 0 EOF\n";
  const struct {
    unsigned major, minor;
    unsigned long inode;
    int holder;
  } cases[] = {
      {8, 1, 42, 4711},  // the waiting lock and the POSIX lock hold nothing
      {0, 31, 42, 999},  // device numbers in hexadecimal
      {8, 1, 43, 0},
      {8, 2, 42, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.holder);
    EXPECT_EQ(platform::flockHolderIn(locks, c.major, c.minor, c.inode), c.holder);
  }
  EXPECT_EQ(platform::flockHolderIn("", 8, 1, 42), 0);
  EXPECT_EQ(platform::flockHolderIn("garbage\n1: FLOCK\n", 8, 1, 42), 0);
}

// Saves made as root leave files the directory's owner can replace: a replaced file keeps its
// owner and group, a new one (and the lock file) takes those of its directory.
TEST_F(DirectoryLockTest, FilesKeepOrTakeTheirOwners) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give files away";
  const uid_t owner = 4321;
  const gid_t group = 4322;
  ASSERT_EQ(::chown(directory.c_str(), owner, group), 0);
  writeHostFile("KEPT.RBK", "OLD\r\n0\r\n");
  ASSERT_EQ(::chown(host("KEPT.RBK").c_str(), 1234, 1235), 0);

  ASSERT_EQ(platform::writeTextLines("C:\\KEPT.RBK", {"NEW", "0"}), IoCondition::none);
  ASSERT_EQ(platform::writeTextLines("C:\\NEW.RBK", {"NEW", "0"}), IoCondition::none);
  DirectoryLock lock;
  ASSERT_EQ(lock.tryTake(host(".mazelograf-lock")), LockAttempt::taken);

  const struct {
    const char* file;
    uid_t owner;
    gid_t group;
  } cases[] = {
      {"KEPT.RBK", 1234, 1235}, {"NEW.RBK", owner, group}, {".mazelograf-lock", owner, group}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    struct stat status {};
    ASSERT_EQ(::stat(host(c.file).c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, c.owner);
    EXPECT_EQ(status.st_gid, c.group);
  }
  EXPECT_EQ(readHostFile("KEPT.RBK"), "NEW\r\n0\r\n");
}

}  // namespace
