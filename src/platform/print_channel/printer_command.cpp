/*
 * Runs a shell command as a child process and passes it one printout through a pipe. pipeToCommand
 * opens the descriptors, forks the shell, writes the bytes, closes the writing end so that the
 * command sees the end of its input, and only then waits for it. Success needs both a wait status
 * of 0 and an emptied pipe; otherwise the reason is put together from that status and the end of
 * the captured standard error.
 */
#include "platform/print_channel/printer_command.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

constexpr int pollMs = 20;
constexpr std::size_t stderrTail = 4096;

// The command's ends: its standard input from a pipe, its standard output thrown away (it would
// land in the middle of the screen), its standard error into an unnamed file read afterwards.
struct CommandFiles {
  int input[2] = {-1, -1};
  int errors = -1;
  int discard = -1;

  // Every descriptor is close-on-exec, so the command keeps only the copies made by dup2. If it
  // inherited the pipe's writing end, it would never see the end of its input.
  bool open() {
    errors = ::memfd_create("printer-command-errors", MFD_CLOEXEC);
    discard = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    return ::pipe2(input, O_CLOEXEC) == 0 && errors >= 0 && discard >= 0;
  }
  ~CommandFiles() {
    for (int fd : {input[0], input[1], errors, discard})
      if (fd >= 0) ::close(fd);
  }
};

pid_t startCommand(const std::string& command, const CommandFiles& files) {
  const pid_t pid = ::fork();
  // The child leaves by _exit, which skips the exit handlers and stdio buffers it shares with the
  // parent by the fork.
  if (pid == 0) {
    ::dup2(files.input[0], STDIN_FILENO);
    ::dup2(files.discard, STDOUT_FILENO);
    ::dup2(files.errors, STDERR_FILENO);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

// Writes until all is in the pipe or the command has ended. The program keeps the pipe's
// reading end, so a command that stops early leaves its bytes there instead of raising SIGPIPE.
bool feed(int fd, pid_t pid, std::string_view bytes, int& status, bool& ended) {
  ::fcntl(fd, F_SETFL, O_NONBLOCK);
  while (!bytes.empty()) {
    pollfd out{fd, POLLOUT, 0};
    if (::poll(&out, 1, pollMs) > 0) {
      const ssize_t written = ::write(fd, bytes.data(), bytes.size());
      if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
      if (written < 0 && errno != EAGAIN && errno != EINTR) return false;
    } else if (::waitpid(pid, &status, WNOHANG) == pid) {
      ended = true;
      return false;
    }
  }
  return true;
}

int waitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// A short printout fits in the pipe whether or not it is read, so feed alone cannot tell. If a
// command reads 100 of 300 bytes and exits with 0, 200 are still counted here.
bool bytesLeftIn(int fd) {
  int unread = 0;
  return ::ioctl(fd, FIONREAD, &unread) == 0 && unread > 0;
}

std::string lastLineOf(int fd) {
  const off_t size = ::lseek(fd, 0, SEEK_END);
  // With 10000 bytes of errors, reading starts at 5904 and takes the last 4096.
  const off_t start =
      size > static_cast<off_t>(stderrTail) ? size - static_cast<off_t>(stderrTail) : 0;
  std::string text(static_cast<std::size_t>(size - start), '\0');
  const ssize_t count = ::pread(fd, text.data(), text.size(), start);
  text.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  const std::size_t lineStart = text.find_last_of('\n');
  return lineStart == std::string::npos ? text : text.substr(lineStart + 1);
}

std::string howItEnded(int status) {
  // The shell exits with 127 when it finds no such command, and so does the child when execl
  // fails.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return "was not found";
  if (WIFEXITED(status)) return "failed with exit code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
  return "failed";
}

}  // namespace

bool pipeToCommand(const std::string& command, std::string_view bytes, std::string& failure) {
  if (command.empty()) {
    failure = "No printer command after the \"|\" of MAZELOGRAF_PRINTER";
    return false;
  }
  CommandFiles files;
  const pid_t pid = files.open() ? startCommand(command, files) : -1;
  if (pid < 0) {
    failure = "Cannot start the printer command " + command + ": " + std::strerror(errno);
    return false;
  }
  int status = 0;
  bool ended = false;
  const bool fed = feed(files.input[1], pid, bytes, status, ended);
  ::close(files.input[1]);
  // Keeps the destructor from closing the same number a second time.
  files.input[1] = -1;
  if (!ended) status = waitFor(pid);
  const bool tookAll = fed && !bytesLeftIn(files.input[0]);
  if (status == 0 && tookAll) return true;
  failure = "Printer command " + command + " " +
            (status != 0 ? howItEnded(status) : std::string("did not take the whole printout"));
  if (const std::string said = lastLineOf(files.errors); !said.empty()) failure += ": " + said;
  return false;
}

}  // namespace platform
