#include "platform/files/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <sstream>
#include <string>

#include "platform/files/atomic_file.h"

namespace platform {

namespace {

// The lock file belongs to whoever owns the directory, so that a run as root leaves no file the
// owner's own runs cannot open.
void giveDirectoryOwner(int descriptor, const std::filesystem::path& lockFile) {
  struct stat directory {};
  if (::stat(lockFile.parent_path().c_str(), &directory) != 0) return;
  [[maybe_unused]] const int ignored = ::fchown(descriptor, directory.st_uid, directory.st_gid);
}

int openLockFile(const std::filesystem::path& lockFile) {
  struct stat before {};
  const bool existed = ::stat(lockFile.c_str(), &before) == 0;
  const int descriptor = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor >= 0 && !existed) giveDirectoryOwner(descriptor, lockFile);
  return descriptor;
}

}  // namespace

DirectoryLock::~DirectoryLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

LockAttempt DirectoryLock::tryTake(const std::filesystem::path& lockFile) {
  if (descriptor_ >= 0 && lockFile != lockFile_) {
    ::close(descriptor_);
    descriptor_ = -1;
  }
  if (descriptor_ < 0) {
    descriptor_ = openLockFile(lockFile);
    lockFile_ = lockFile;
  }
  // A directory where no lock file can be made (a read-only one) has nothing to protect.
  if (descriptor_ < 0) return LockAttempt::taken;
  for (;;) {
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return LockAttempt::taken;
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? LockAttempt::busy : LockAttempt::taken;
  }
}

void DirectoryLock::release() {
  if (descriptor_ >= 0) ::flock(descriptor_, LOCK_UN);
}

int DirectoryLock::holder(const std::filesystem::path& lockFile) {
  struct stat status {};
  if (::stat(lockFile.c_str(), &status) != 0) return 0;
  std::string text;
  if (readWholeFile("/proc/locks", text) != IoCondition::none) return 0;
  return flockHolderIn(text, major(status.st_dev), minor(status.st_dev), status.st_ino);
}

// Lines such as "1: FLOCK  ADVISORY  WRITE 4711 08:01:131 0 EOF"; a waiting lock has "->" after
// its number and holds nothing.
int flockHolderIn(std::string_view procLocks, unsigned major, unsigned minor, unsigned long inode) {
  std::istringstream lines{std::string(procLocks)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string number, kind, advisory, access, file;
    long process = 0;
    if (!(fields >> number >> kind >> advisory >> access >> process >> file)) continue;
    if (kind != "FLOCK") continue;
    unsigned fileMajor = 0, fileMinor = 0;
    unsigned long fileInode = 0;
    if (std::sscanf(file.c_str(), "%x:%x:%lu", &fileMajor, &fileMinor, &fileInode) != 3) continue;
    if (fileMajor == major && fileMinor == minor && fileInode == inode && process > 0) {
      return static_cast<int>(process);
    }
  }
  return 0;
}

}  // namespace platform
