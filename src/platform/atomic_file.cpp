/*
 * Reads a file whole, or replaces one through a temporary file. A replacement checks the target
 * and settles the mode, then fills, flushes and closes the temporary file, renames it over the
 * target and flushes the directory. A failure up to the rename deletes the temporary file and
 * leaves the target as it was.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/file_errors.h"

namespace platform {

namespace {

// A write may take only part of the bytes, so the rest is offered again until none is left; an
// interrupted write is repeated.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

mode_t newFileMode() {
  // The umask can only be read by setting it, so it is put back at once. With a umask of 022 the
  // result is 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Makes the rename itself durable; a failure here leaves the new content in place anyway.
void syncDirectory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A file the user made read-only is not replaced behind its back.
IoCondition checkReplaceable(const std::filesystem::path& path, mode_t& mode) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    mode = newFileMode();
    return errno == ENOENT ? IoCondition::none : conditionFromError(errno, path);
  }
  if (S_ISDIR(status.st_mode)) return IoCondition::accessDenied;
  if (::access(path.c_str(), W_OK) != 0) return conditionFromError(errno, path);
  mode = status.st_mode & 07777;
  return IoCondition::none;
}

IoCondition fillTemporaryFile(int fd, std::string_view content, mode_t mode,
                              const std::filesystem::path& path) {
  // mkostemp creates the file with mode 0600, so the wanted mode is set here. The flush must come
  // before the rename, or a crash could leave the target's name on incomplete content.
  if (!writeAll(fd, content) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
    return conditionFromError(errno, path);
  }
  return IoCondition::none;
}

}  // namespace

IoCondition readWholeFile(const std::filesystem::path& path, std::string& content) {
  content.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return conditionFromError(errno, path);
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

IoCondition replaceFile(const std::filesystem::path& path, std::string_view content) {
  mode_t mode = 0;
  if (const IoCondition condition = checkReplaceable(path, mode); condition != IoCondition::none) {
    return condition;
  }
  // Beside the target, since a rename cannot cross file systems: dir/a.txt gives
  // dir/.a.txt.XXXXXX. mkostemp overwrites the X's in place, hence the writable, null-terminated
  // copy.
  const std::string pattern =
      (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  std::vector<char> temporaryName(pattern.begin(), pattern.end());
  temporaryName.push_back('\0');
  const int fd = ::mkostemp(temporaryName.data(), O_CLOEXEC);
  if (fd < 0) return conditionFromError(errno, path);
  IoCondition condition = fillTemporaryFile(fd, content, mode, path);
  // Closing can report a late write error; an earlier error is kept.
  if (::close(fd) != 0 && condition == IoCondition::none)
    condition = conditionFromError(errno, path);
  if (condition == IoCondition::none && ::rename(temporaryName.data(), path.c_str()) != 0) {
    condition = conditionFromError(errno, path);
  }
  if (condition != IoCondition::none) {
    ::unlink(temporaryName.data());
    return condition;
  }
  syncDirectory(path.parent_path());
  return IoCondition::none;
}

}  // namespace platform
