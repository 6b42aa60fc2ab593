/*
 * Reads standard input or a named file to its end through one shared loop, passing back either the
 * bytes or the system's error text.
 */
#include "platform/files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::optional<std::string> readAll(int fd, std::string& failure) {
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) return content;
    if (count < 0) {
      // A signal can interrupt a read before it delivers anything; nothing is lost, so the read is
      // repeated.
      if (errno == EINTR) continue;
      failure = std::strerror(errno);
      return std::nullopt;
    }
    content.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace

std::optional<std::string> readInputFile(const std::string& path, std::string& failure) {
  if (path == "-") return readAll(STDIN_FILENO, failure);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    failure = std::strerror(errno);
    return std::nullopt;
  }
  struct stat status {};
  std::optional<std::string> content;
  // Opening a directory read-only succeeds, so it is refused here, with content left unset. Both
  // branches go on to the close.
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode))
    failure = std::strerror(EISDIR);
  else
    content = readAll(fd, failure);
  ::close(fd);
  return content;
}

}  // namespace platform
