// The lock of a data directory: flock on its lock file, which another open of the file (another
// run, or a second descriptor of this one) finds busy; its holder as /proc/locks names it; and
// the owners of the files a save leaves, as root may set them.

#include "platform/files/directory_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

// Anything but a regular file in the lock file's place is refused at once, named for what it is,
// and left as it is: a FIFO would otherwise block the open, and the others were taken as held.
TEST_F(DirectoryLockTest, ALockFileThatIsNotARegularFileIsRefusedAtOnce) {
  const struct {
    const char* name;
    void (*make)(const fs::path&);
    const char* reason;
  } cases[] = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "it is a FIFO, not a regular file"},
      {"directory", [](const fs::path& p) { fs::create_directory(p); },
       "it is a directory, not a regular file"},
      {"loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
       "it is a symbolic link, not a regular file"},
      {"link", [](const fs::path& p) { fs::create_symlink("target", p); },
       "it is a symbolic link, not a regular file"},
  };
  writeHostFile("target", "");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path lockFile = host(std::string(".") + c.name + "-lock");
    c.make(lockFile);
    const fs::file_status before = fs::symlink_status(lockFile);
    DirectoryLock lock;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(lock.tryTake(lockFile), LockAttempt::refused);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(lock.refusal().condition, IoCondition::generalFailure);
    EXPECT_EQ(lock.refusal().reason, c.reason);
    EXPECT_EQ(fs::symlink_status(lockFile).type(), before.type());
  }
  EXPECT_EQ(readHostFile("target"), "");
}

// What another user's run finds: a lock file it may not open (mode 000, or 600 of a colleague
// with umask 077) is refused as access denied. Root may open anything, so the attempt is made in
// a child that has become another user.
TEST_F(DirectoryLockTest, ALockFileThatMayNotBeOpenedIsRefusedAsAccessDenied) {
  const fs::path lockFile = host(".mazelograf-lock");
  writeHostFile(".mazelograf-lock", "");
  ASSERT_EQ(::chmod(lockFile.c_str(), 0600), 0);
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(lockFile.c_str(), 0000), 0);
  }
  ASSERT_EQ(::chmod(directory.c_str(), 0755), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(9);
    DirectoryLock lock;
    const bool refused = lock.tryTake(lockFile) == LockAttempt::refused &&
                         lock.refusal().condition == IoCondition::accessDenied &&
                         lock.refusal().reason == "permission denied";
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A lock file deleted while runs have it open: the next take locks the file the name stands for
// now, so that both runs share one lock again.
TEST_F(DirectoryLockTest, ALockFileDeletedMeanwhileIsOpenedAfreshAndSharedAgain) {
  const fs::path lockFile = host(".mazelograf-lock");
  DirectoryLock ours;
  DirectoryLock theirs;
  ASSERT_EQ(ours.tryTake(lockFile), LockAttempt::taken);
  ours.release();
  ASSERT_EQ(theirs.tryTake(lockFile), LockAttempt::taken);
  theirs.release();
  fs::remove(lockFile);
  ASSERT_EQ(theirs.tryTake(lockFile), LockAttempt::taken);
  EXPECT_TRUE(fs::is_regular_file(lockFile));
  EXPECT_EQ(ours.tryTake(lockFile), LockAttempt::busy);
  theirs.release();
  ASSERT_EQ(ours.tryTake(lockFile), LockAttempt::taken);
  EXPECT_EQ(theirs.tryTake(lockFile), LockAttempt::busy);
  EXPECT_EQ(DirectoryLock::holder(lockFile), ::getpid());
}

// flock needs only read access: every user's runs may open a new lock file, whatever the umask.
TEST_F(DirectoryLockTest, ANewLockFileIsReadableByAll) {
  const mode_t before = ::umask(077);
  DirectoryLock lock;
  const LockAttempt attempt = lock.tryTake(host(".mazelograf-lock"));
  ::umask(before);
  ASSERT_EQ(attempt, LockAttempt::taken);
  struct stat status {};
  ASSERT_EQ(::stat(host(".mazelograf-lock").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0644u);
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
