#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <vector>

#include "platform/files/file_errors.h"
#include "platform/files/temporary_files.h"
#include "platform/files/write_all.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr int maxLinkDepth = 40;

WriteStepHook writeStepHook;

IoCondition stepAllowed(WriteStep step) {
  return writeStepHook ? writeStepHook(step) : IoCondition::none;
}

// The mode and owner the written file is to have.
struct FileKind {
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
};

// A new file: 0666 less the umask, and the owner and group of its directory, so that a save made
// as root leaves no file that the directory's owner cannot replace.
FileKind newFileKind(const fs::path& path) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  FileKind kind{static_cast<mode_t>(0666 & ~mask), ::geteuid(), ::getegid()};
  struct stat directory {};
  if (::stat(path.parent_path().empty() ? "." : path.parent_path().c_str(), &directory) == 0) {
    kind.owner = directory.st_uid;
    kind.group = directory.st_gid;
  }
  return kind;
}

// Where the process may not give the file that owner, it stays the process's own.
void giveOwner(int fd, const FileKind& kind) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || (status.st_uid == kind.owner && status.st_gid == kind.group)) {
    return;
  }
  [[maybe_unused]] const int ignored = ::fchown(fd, kind.owner, kind.group);
}

// Makes the rename itself durable; a failure here leaves the new content in place anyway.
void syncDirectory(const fs::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file that writing to the path changes: the path itself, or the end of its chain of links.
IoCondition linkTarget(const fs::path& path, fs::path& target) {
  target = path;
  for (int depth = 0; depth < maxLinkDepth; ++depth) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      return IoCondition::none;
    }
    std::error_code error;
    const fs::path next = fs::read_symlink(target, error);
    if (error) return conditionFromError(error.value(), target);
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return conditionFromError(ELOOP, path);
}

// Only a regular file is replaced, and not one the user made read-only; it keeps its mode and
// owner.
IoCondition checkReplaceable(const fs::path& path, FileKind& kind) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    kind = newFileKind(path);
    return errno == ENOENT ? IoCondition::none : conditionFromError(errno, path);
  }
  if (!S_ISREG(status.st_mode)) return IoCondition::accessDenied;
  if (::access(path.c_str(), W_OK) != 0) return conditionFromError(errno, path);
  kind = {static_cast<mode_t>(status.st_mode & 07777), status.st_uid, status.st_gid};
  return IoCondition::none;
}

// Writes and flushes the content into a new temporary file beside the target; on failure nothing
// is left behind.
IoCondition fillTemporaryFile(const fs::path& target, std::string_view content,
                              const FileKind& kind, std::vector<char>& temporaryName) {
  if (const IoCondition refused = stepAllowed(WriteStep::createTemporary);
      refused != IoCondition::none) {
    return refused;
  }
  removeStaleTemporaries(target.parent_path());
  const std::string pattern = temporaryPattern(target);
  temporaryName.assign(pattern.begin(), pattern.end());
  temporaryName.push_back('\0');
  const int fd = ::mkostemp(temporaryName.data(), O_CLOEXEC);
  if (fd < 0) return conditionFromError(errno, target);
  IoCondition condition = stepAllowed(WriteStep::writeContent);
  if (condition == IoCondition::none) giveOwner(fd, kind);
  // The mode after the owner, as a change of owner clears the set-id bits.
  if (condition == IoCondition::none && (!writeAll(fd, content) || ::fchmod(fd, kind.mode) != 0)) {
    condition = conditionFromError(errno, target);
  }
  if (condition == IoCondition::none) condition = stepAllowed(WriteStep::flushContent);
  if (condition == IoCondition::none && ::fsync(fd) != 0)
    condition = conditionFromError(errno, target);
  if (::close(fd) != 0 && condition == IoCondition::none)
    condition = conditionFromError(errno, target);
  if (condition != IoCondition::none) ::unlink(temporaryName.data());
  return condition;
}

// Gives the temporary file the target's name: replacing what is there, or only when the name is
// free.
IoCondition publish(const char* temporaryName, const fs::path& target, bool replacing) {
  if (replacing) {
    return ::rename(temporaryName, target.c_str()) == 0 ? IoCondition::none
                                                        : conditionFromError(errno, target);
  }
  if (::renameat2(AT_FDCWD, temporaryName, AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    return IoCondition::none;
  }
  // A file system without that kind of rename still has links, which never replace either.
  if ((errno == EINVAL || errno == ENOSYS) && ::link(temporaryName, target.c_str()) == 0) {
    ::unlink(temporaryName);
    return IoCondition::none;
  }
  return errno == EEXIST ? IoCondition::accessDenied : conditionFromError(errno, target);
}

IoCondition writeFileSteps(const fs::path& target, std::string_view content, const FileKind& kind,
                           bool replacing) {
  std::vector<char> temporaryName;
  IoCondition condition = fillTemporaryFile(target, content, kind, temporaryName);
  if (condition != IoCondition::none) return condition;
  condition = stepAllowed(WriteStep::publish);
  if (condition == IoCondition::none) condition = publish(temporaryName.data(), target, replacing);
  if (condition != IoCondition::none) {
    ::unlink(temporaryName.data());
    return condition;
  }
  stepAllowed(WriteStep::flushDirectory);
  syncDirectory(target.parent_path());
  return IoCondition::none;
}

// SIGTERM, SIGHUP, SIGQUIT and SIGINT wait until the file is written, so that they never end the
// program half way through a write and leave its temporary file behind.
IoCondition writeFile(const fs::path& target, std::string_view content, const FileKind& kind,
                      bool replacing) {
  // Past a file size limit the write is to fail like a full disk, not end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  sigset_t ending;
  sigset_t before;
  sigemptyset(&ending);
  for (const int signalNumber : {SIGTERM, SIGHUP, SIGQUIT, SIGINT})
    sigaddset(&ending, signalNumber);
  ::sigprocmask(SIG_BLOCK, &ending, &before);
  const IoCondition condition = writeFileSteps(target, content, kind, replacing);
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  return condition;
}

}  // namespace

IoCondition readWholeFile(const fs::path& path, std::string& content) {
  content.clear();
  // Without waiting: a FIFO in the place of a data file would block the open until a writer came.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return conditionFromError(errno, path);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return IoCondition::accessDenied;
  }
  char buffer[8192];
  IoCondition condition = IoCondition::none;
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) condition = conditionFromError(errno, path);
    if (count <= 0) break;
    content.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
  if (condition != IoCondition::none) content.clear();
  return condition;
}

IoCondition replaceFile(const fs::path& path, std::string_view content) {
  fs::path target;
  FileKind kind;
  IoCondition condition = linkTarget(path, target);
  if (condition == IoCondition::none) condition = checkReplaceable(target, kind);
  if (condition != IoCondition::none) return condition;
  return writeFile(target, content, kind, true);
}

IoCondition createNewFile(const fs::path& path, std::string_view content) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0) return IoCondition::accessDenied;
  return writeFile(path, content, newFileKind(path), false);
}

void setWriteStepHook(WriteStepHook hook) { writeStepHook = std::move(hook); }

}  // namespace platform
