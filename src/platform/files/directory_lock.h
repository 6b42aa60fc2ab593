#pragma once
// The lock that runs sharing one data directory take before they change its files: flock on the
// file .mazelograf-lock in that directory, made when missing and opened once for the run.

#include <filesystem>

namespace platform {

enum class LockAttempt {
  // This run holds the lock now; also when the file system refuses locks, so that the run goes
  // on without one as it did before there were locks.
  taken,
  // Another process holds it.
  busy,
};

class DirectoryLock {
 public:
  DirectoryLock() = default;
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock();

  // One attempt, without waiting, to lock the lock file at the path. A lock file of another
  // directory, held before, is let go first.
  LockAttempt tryTake(const std::filesystem::path& lockFile);
  // Lets the lock go; the file stays open for the next take.
  void release();
  // The process that holds the lock of the path now, as /proc/locks names it; 0 when unknown.
  static int holder(const std::filesystem::path& lockFile);

 private:
  int descriptor_ = -1;
  std::filesystem::path lockFile_;
};

// The process holding a flock on the file (device, inode) in a /proc/locks text; 0 when none.
int flockHolderIn(std::string_view procLocks, unsigned major, unsigned minor, unsigned long inode);

}  // namespace platform
