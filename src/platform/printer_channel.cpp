/*
 * Reads the printer's destination and character set from the environment and delivers printouts
 * there. deliverPrintout converts the bytes with printerBytes, then either pipes them to a shell
 * command or appends them to a file. Both ways return false with a reason in failure.
 */
#include "platform/printer_channel.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/cp437_text.h"

namespace platform {

namespace {

constexpr const char* defaultPrinterFile = "mazelograf-printout.txt";

// An unset variable and an empty one look the same to the callers, so both lead to the defaults.
std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// One write may take only part of the bytes, so the rest is offered again. On failure errno still
// holds the reason for the caller.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool appendToFile(const std::string& path, std::string_view bytes, std::string& failure) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) {
    failure = "Cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  if (!writeAll(fd, bytes)) {
    // Saved because close may overwrite errno before the message is built.
    const int writeError = errno;
    ::close(fd);
    failure = "Cannot write " + path + ": " + std::strerror(writeError);
    return false;
  }
  // Some file systems report a failed write only at close, so this result counts too.
  if (::close(fd) != 0) {
    failure = "Cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// A command that stops reading early must not end the program with SIGPIPE.
class IgnoredBrokenPipe {
 public:
  // The setting holds for the whole process, so the object must live until pclose is done.
  // Meanwhile a write to a closed pipe fails with EPIPE, which shows as a short fwrite or a failed
  // fflush.
  IgnoredBrokenPipe() { previous_ = std::signal(SIGPIPE, SIG_IGN); }
  ~IgnoredBrokenPipe() { std::signal(SIGPIPE, previous_); }

 private:
  void (*previous_)(int) = SIG_DFL;
};

std::string exitDescription(int status) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return "not found";
  if (WIFEXITED(status)) return "failed with exit code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return "failed";
}

bool pipeToCommand(const std::string& command, std::string_view bytes, std::string& failure) {
  if (command.empty()) {
    failure = "No printer command after the \"|\" of MAZELOGRAF_PRINTER";
    return false;
  }
  IgnoredBrokenPipe ignoredBrokenPipe;
  // The command's own output would land in the middle of the program's screen.
  const std::string job = "exec >/dev/null 2>&1\n" + command;
  std::FILE* pipe = ::popen(job.c_str(), "w");
  if (!pipe) {
    failure = "Cannot start " + command + ": " + std::strerror(errno);
    return false;
  }
  // Without the flush a small printout could wait in the stream's buffer until pclose, and its
  // failed write would not show in written.
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), pipe) == bytes.size() && std::fflush(pipe) == 0;
  // Called even after a failed write, since it closes the pipe and waits for the command to end.
  const int status = ::pclose(pipe);
  if (status == -1) {
    failure = "Cannot run " + command + ": " + std::strerror(errno);
    return false;
  }
  // Comes before the check of written: how the command ended explains more than the bytes it left.
  if (status != 0) {
    failure = "Printer command " + command + " " + exitDescription(status);
    return false;
  }
  if (!written) {
    failure = "Printer command " + command + " did not take the whole printout";
    return false;
  }
  return true;
}

}  // namespace

PrinterChannel printerChannelFromEnvironment() {
  PrinterChannel channel;
  const std::string printer = environmentValue("MAZELOGRAF_PRINTER");
  if (printer.empty()) {
    channel.destination = defaultPrinterFile;
  } else if (printer.front() == '|') {
    // "|lpr -P office" becomes the command "lpr -P office"; a lone "|" leaves an empty one, which
    // pipeToCommand refuses.
    channel.destination = printer.substr(1);
    channel.isCommand = true;
  } else {
    channel.destination = printer;
  }
  // Case does not matter, and any value other than cp437 means UTF-8.
  channel.sendsCp437 =
      ::strcasecmp(environmentValue("MAZELOGRAF_PRINTER_CHARSET").c_str(), "cp437") == 0;
  return channel;
}

std::string printerBytes(std::string_view bytes, bool sendsCp437) {
  if (sendsCp437) return std::string(bytes);
  constexpr std::string_view lineEnd = "\r\n";
  std::string converted;
  while (!bytes.empty()) {
    // For "AB\r\n\f\r\nC" the first end is 2 and "AB" is converted, the next is 1 and the form
    // feed is copied as it is, and the last is npos, so "C" is converted and no line end is added.
    const std::size_t end = bytes.find(lineEnd);
    const std::string_view line = bytes.substr(0, end);
    // The form feed stands alone on its line; its code may lie above 127.
    converted += end == 1 ? std::string(line) : cp437TextToUtf8(line);
    if (end == std::string_view::npos) break;
    converted += lineEnd;
    bytes.remove_prefix(end + lineEnd.size());
  }
  return converted;
}

bool deliverPrintout(const PrinterChannel& channel, std::string_view bytes, std::string& failure) {
  const std::string converted = printerBytes(bytes, channel.sendsCp437);
  if (channel.isCommand) return pipeToCommand(channel.destination, converted, failure);
  return appendToFile(channel.destination, converted, failure);
}

}  // namespace platform
