/*
 * Replaces a printout's file through replaceFile and turns the condition it returns into a
 * sentence for the user. A directory at the path is ruled out beforehand, so that it gets a
 * wording of its own.
 */
#include "platform/print_channel/printout_file.h"

#include <filesystem>

#include "platform/files/atomic_file.h"

namespace platform {

namespace {

const char* conditionText(IoCondition condition) {
  switch (condition) {
    case IoCondition::fileNotFound:
    case IoCondition::pathNotFound:
      return "No such file or directory";
    case IoCondition::accessDenied:
      return "Permission denied";
    case IoCondition::writeProtected:
      return "Read-only file system";
    case IoCondition::diskWriteError:
      return "No space left on device";
    case IoCondition::tooManyOpenFiles:
      return "Too many open files";
    default:
      return "Input/output error";
  }
}

}  // namespace

// For "out.pdf" and accessDenied this gives "Cannot write out.pdf: Permission denied".
std::string writeFailure(const std::string& path, IoCondition condition) {
  return "Cannot write " + path + ": " + conditionText(condition);
}

bool directoryStandsAt(const std::string& path, std::string& failure) {
  std::error_code ignored;
  // With the error code, a failed lookup does not throw but counts as no directory, so the caller
  // goes on to the write.
  if (!std::filesystem::is_directory(path, ignored)) return false;
  failure = "Cannot write " + path + ": it is a directory";
  return true;
}

bool replacePrintoutFile(const std::string& path, std::string_view content, std::string& failure) {
  if (directoryStandsAt(path, failure)) return false;
  const IoCondition condition = replaceFile(path, content);
  if (condition == IoCondition::none) return true;
  failure = writeFailure(path, condition);
  return false;
}

}  // namespace platform
