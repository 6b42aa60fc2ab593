#include "shell/batch_common.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "generator/generator_hooks.h"
#include "platform/text/cp437_text.h"
#include "shell/startup.h"
#include "shell/wiring.h"
#include "storage/disk_error.h"
#include "storage/drive_path.h"

using platform::IoCondition;

namespace {

std::string reasonOf(IoCondition condition) {
  switch (condition) {
    case IoCondition::none:
      return "no error";
    case IoCondition::fileNotFound:
      return "no such file";
    case IoCondition::pathNotFound:
      return "no such directory";
    case IoCondition::tooManyOpenFiles:
      return "too many open files";
    case IoCondition::accessDenied:
      return "permission denied";
    case IoCondition::invalidDrive:
      return "not a valid drive";
    case IoCondition::diskReadError:
      return "read error";
    case IoCondition::diskWriteError:
      return "no space left on the disk";
    case IoCondition::invalidNumericFormat:
      return "its content is not in the file's format";
    case IoCondition::writeProtected:
      return "read-only file system";
    case IoCondition::driveNotReady:
      return "drive not ready";
    case IoCondition::generalFailure:
      break;
  }
  return "input/output error";
}

// Why a drive letter stands for no directory.
std::string driveNote(char letter) {
  const std::string drive = std::string(1, static_cast<char>(std::toupper(letter))) + ":";
  const std::filesystem::path directory = platform::driveDirectory(drive[0]);
  if (directory.empty())
    return "no directory for drive " + drive + "; set MAZELOGRAF_DRIVE_" + drive[0];
  return "drive " + drive + " is " + directory.string() + ", not a directory";
}

// The user's Esc in the disk error dialog, said on standard error.
bool reportAndSkip(std::string_view fileName, FileAccess access, IoCondition ioError) {
  const char* verb = access == FileAccess::reading ? "cannot read " : "cannot write ";
  complain(verb + describeFile(fileName) + ": " + reasonOf(ioError) + "; skipped");
  return true;
}

void reportDataLoss() { complain("probable loss of data: the skipped file keeps its old content"); }

}  // namespace

void startWithoutTerminal() {
  connectLayers();
  generatorHooks.warnDataLoss = reportDataLoss;
  answerDiskError = reportAndSkip;
  findSettings();
  endPathWithBackslash();
  loadSetupOfDataDirectory();
}

void complain(const std::string& text) {
  std::fflush(stdout);
  std::fprintf(stderr, "mazelograf: %s\n", text.c_str());
}

std::string shown(std::string_view cp437) { return platform::cp437TextToUtf8(cp437); }

std::string describeFile(std::string_view fileName) {
  const std::string text = shown(fileName);
  std::filesystem::path host;
  const IoCondition resolved = platform::resolveDosName(fileName, host);
  if (resolved == IoCondition::none) {
    return text + " (" + std::filesystem::absolute(host).lexically_normal().string() + ")";
  }
  if (resolved == IoCondition::driveNotReady) return text + " (" + driveNote(fileName[0]) + ")";
  return text;
}

bool standardOutputWritten() {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  complain(std::string("cannot write standard output: ") + std::strerror(errno));
  return false;
}
