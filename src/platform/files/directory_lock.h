#pragma once
// The lock that runs sharing one data directory take before they change its files: flock on the
// file .mazelograf-lock in that directory, made when missing and opened once for the run. A set
// file's claim (.NAME.lock beside it) is the same kind of lock.

#include <filesystem>
#include <string>

#include "platform/files/files.h"

namespace platform {

enum class LockAttempt {
  // This run holds the lock now; also when the file system refuses locks or no lock file can be
  // made (a read-only directory), so that the run goes on without one as it did before there
  // were locks.
  taken,
  // Another process holds it.
  busy,
  // The lock file is not a regular file or may not be opened: nothing is to be changed.
  refused,
};

// Why a lock file was refused: the condition for the disk error dialog and the words for a line.
struct LockRefusal {
  IoCondition condition = IoCondition::none;
  std::string reason;  // such as "it is a FIFO, not a regular file"
  friend bool operator==(const LockRefusal&, const LockRefusal&) = default;
};

class DirectoryLock {
 public:
  DirectoryLock() = default;
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock();

  // One attempt, without waiting, to lock the lock file at the path. A lock file of another
  // directory, held before, is let go first. The lock is on the file the path names once it is
  // taken: a lock file deleted or replaced meanwhile is opened afresh.
  LockAttempt tryTake(const std::filesystem::path& lockFile);
  // Why the last attempt was refused.
  const LockRefusal& refusal() const { return refusal_; }
  // Lets the lock go; the file stays open for the next take.
  void release();
  // The process that holds the lock of the path now, as /proc/locks names it; 0 when unknown.
  static int holder(const std::filesystem::path& lockFile);

 private:
  LockAttempt lockOnce(const std::filesystem::path& lockFile);
  void closeFile();

  int descriptor_ = -1;
  std::filesystem::path lockFile_;
  LockRefusal refusal_;
};

// The process holding a flock on the file (device, inode) in a /proc/locks text; 0 when none.
int flockHolderIn(std::string_view procLocks, unsigned major, unsigned minor, unsigned long inode);

}  // namespace platform
