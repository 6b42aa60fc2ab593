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

// flock needs only read access, so every run of any user may lock the file.
constexpr mode_t lockFileMode = 0644;
// How often a lock file deleted or replaced under a take is opened afresh before the take counts
// as busy.
constexpr int reopenLimit = 3;

// The lock file belongs to whoever owns the directory, so that a run as root leaves no file the
// owner's own runs cannot open.
void giveDirectoryOwner(int descriptor, const std::filesystem::path& lockFile) {
  struct stat directory {};
  if (::stat(lockFile.parent_path().c_str(), &directory) != 0) return;
  [[maybe_unused]] const int ignored = ::fchown(descriptor, directory.st_uid, directory.st_gid);
}

const char* kindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

LockRefusal notARegularFile(mode_t mode) {
  return {IoCondition::generalFailure,
          std::string("it is ") + kindOf(mode) + ", not a regular file"};
}

// The result of opening the lock file: a descriptor, none (nothing to lock: the run goes on
// without), or a refusal.
struct OpenedLockFile {
  int descriptor = -1;
  LockRefusal refusal;
};

OpenedLockFile madeLockFile(const std::filesystem::path& lockFile) {
  const int descriptor =
      ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
             lockFileMode);
  if (descriptor < 0) return {};
  ::fchmod(descriptor, lockFileMode);  // whatever the umask
  giveDirectoryOwner(descriptor, lockFile);
  return {descriptor, {}};
}

// Opens the lock file without following a link and without waiting on a FIFO: only a regular
// file serves. A missing one is made; one that cannot be made leaves nothing to lock.
OpenedLockFile openLockFile(const std::filesystem::path& lockFile) {
  struct stat status {};
  if (::lstat(lockFile.c_str(), &status) != 0) {
    if (errno != ENOENT) return {};
    OpenedLockFile made = madeLockFile(lockFile);
    if (made.descriptor >= 0 || errno != EEXIST) return made;
    if (::lstat(lockFile.c_str(), &status) != 0) return {};  // made and gone again meanwhile
  }
  if (!S_ISREG(status.st_mode)) return {-1, notARegularFile(status.st_mode)};
  const int descriptor = ::open(lockFile.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == EACCES || errno == EPERM)
      return {-1, {IoCondition::accessDenied, "permission denied"}};
    if (errno == ELOOP) return {-1, notARegularFile(S_IFLNK)};
    return {};
  }
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return {-1, notARegularFile(status.st_mode)};
  }
  return {descriptor, {}};
}

// The descriptor is still the file that the path names (it was not deleted or replaced).
bool stillNamedBy(int descriptor, const std::filesystem::path& lockFile) {
  struct stat open {
  }, named{};
  return ::fstat(descriptor, &open) == 0 && ::lstat(lockFile.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

DirectoryLock::~DirectoryLock() { closeFile(); }

void DirectoryLock::closeFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

LockAttempt DirectoryLock::tryTake(const std::filesystem::path& lockFile) {
  if (lockFile != lockFile_) closeFile();
  lockFile_ = lockFile;
  refusal_ = {};
  for (int opened = 0; opened < reopenLimit; ++opened) {
    const LockAttempt attempt = lockOnce(lockFile);
    if (attempt != LockAttempt::taken || descriptor_ < 0) return attempt;
    if (stillNamedBy(descriptor_, lockFile)) return LockAttempt::taken;
    // Locked a file no longer named so: another run locks the one named now.
    closeFile();
  }
  return LockAttempt::busy;
}

LockAttempt DirectoryLock::lockOnce(const std::filesystem::path& lockFile) {
  if (descriptor_ < 0) {
    OpenedLockFile opened = openLockFile(lockFile);
    if (opened.refusal.condition != IoCondition::none) {
      refusal_ = std::move(opened.refusal);
      return LockAttempt::refused;
    }
    descriptor_ = opened.descriptor;
  }
  // A directory where no lock file can be made (a read-only one) has nothing to protect.
  if (descriptor_ < 0) return LockAttempt::taken;
  for (;;) {
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return LockAttempt::taken;
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) return LockAttempt::busy;
    // A file system that refuses locks: the run goes on without, and keeps no descriptor that
    // the check of the file would then take for a lock.
    closeFile();
    return LockAttempt::taken;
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
