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

class HostWriteSteps final : public WriteSteps {
 public:
  IoCondition beforeStep(WriteStep) override { return IoCondition::none; }
};

HostWriteSteps hostWriteSteps;
WriteSteps* installedWriteSteps = &hostWriteSteps;

IoCondition stepAllowed(WriteStep step) { return installedWriteSteps->beforeStep(step); }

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

// SIGTERM, SIGHUP, SIGQUIT and SIGINT wait while it lives, so that they never end the program
// half way through a write and leave its temporary file behind.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGQUIT, SIGINT})
      sigaddset(&ending, signalNumber);
    ::sigprocmask(SIG_BLOCK, &ending, &before_);
  }
  ~EndingSignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

IoCondition writeFile(FileReplacement& file, IoCondition started, std::string_view content) {
  IoCondition condition = started;
  if (condition == IoCondition::none) condition = file.append(content);
  if (condition == IoCondition::none) condition = file.publish();
  if (condition != IoCondition::none) file.drop();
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
  const EndingSignalsHeld held;
  FileReplacement file;
  return writeFile(file, file.begin(path), content);
}

IoCondition createNewFile(const fs::path& path, std::string_view content) {
  const EndingSignalsHeld held;
  FileReplacement file;
  return writeFile(file, file.beginNew(path), content);
}

IoCondition FileReplacement::begin(const fs::path& path) {
  fs::path target;
  IoCondition condition = linkTarget(path, target);
  FileKind kind;
  if (condition == IoCondition::none) condition = checkReplaceable(target, kind);
  if (condition != IoCondition::none) return condition;
  mode_ = kind.mode;
  owner_ = kind.owner;
  group_ = kind.group;
  return start(target, true);
}

IoCondition FileReplacement::beginNew(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0) return IoCondition::accessDenied;
  const FileKind kind = newFileKind(path);
  mode_ = kind.mode;
  owner_ = kind.owner;
  group_ = kind.group;
  return start(path, false);
}

IoCondition FileReplacement::start(const fs::path& target, bool replacing) {
  drop();
  // Past a file size limit the write is to fail like a full disk, not end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  target_ = target;
  replacing_ = replacing;
  size_ = 0;
  if (const IoCondition refused = stepAllowed(WriteStep::createTemporary);
      refused != IoCondition::none) {
    return refused;
  }
  removeStaleTemporaries(target.parent_path());
  std::vector<char> name;
  const std::string pattern = temporaryPattern(target);
  name.assign(pattern.begin(), pattern.end());
  name.push_back('\0');
  descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (descriptor_ < 0) return conditionFromError(errno, target);
  temporaryName_ = name.data();
  const IoCondition condition = stepAllowed(WriteStep::writeContent);
  if (condition != IoCondition::none) return condition;
  giveOwner(descriptor_, {mode_, owner_, group_});
  return IoCondition::none;
}

IoCondition FileReplacement::append(std::string_view bytes) {
  if (!writeAll(descriptor_, bytes)) return conditionFromError(errno, target_);
  size_ += bytes.size();
  return IoCondition::none;
}

IoCondition FileReplacement::overwrite(std::size_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written =
        ::pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return conditionFromError(written < 0 ? errno : ENOSPC, target_);
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += static_cast<std::size_t>(written);
  }
  return IoCondition::none;
}

IoCondition FileReplacement::publish() {
  const EndingSignalsHeld held;
  const IoCondition condition = finishSteps();
  if (condition != IoCondition::none) drop();
  return condition;
}

// The mode after the owner, as a change of owner clears the set-id bits.
IoCondition FileReplacement::finishSteps() {
  if (::fchmod(descriptor_, mode_) != 0) return conditionFromError(errno, target_);
  IoCondition condition = stepAllowed(WriteStep::flushContent);
  if (condition == IoCondition::none && ::fsync(descriptor_) != 0)
    condition = conditionFromError(errno, target_);
  const int closed = ::close(descriptor_);
  descriptor_ = -1;
  if (closed != 0 && condition == IoCondition::none) condition = conditionFromError(errno, target_);
  if (condition == IoCondition::none) condition = stepAllowed(WriteStep::publish);
  if (condition == IoCondition::none)
    condition = platform::publish(temporaryName_.c_str(), target_, replacing_);
  if (condition != IoCondition::none) return condition;
  temporaryName_.clear();
  stepAllowed(WriteStep::flushDirectory);
  syncDirectory(target_.parent_path());
  return IoCondition::none;
}

void FileReplacement::drop() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  if (!temporaryName_.empty()) ::unlink(temporaryName_.c_str());
  temporaryName_.clear();
}

void installWriteSteps(WriteSteps& steps) { installedWriteSteps = &steps; }

void installHostWriteSteps() { installedWriteSteps = &hostWriteSteps; }

}  // namespace platform
