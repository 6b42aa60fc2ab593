// Text files by DOS-style names: whole files read as lines and written with CR LF, and the few
// file operations the program needs.

#include "platform/files/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/files/atomic_file.h"
#include "platform/files/file_errors.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr char endOfText = 0x1A;

// Stops at the first name that fails, so its condition wins and the second path stays as it was.
IoCondition resolveBoth(std::string_view fromDosName, std::string_view toDosName, fs::path& from,
                        fs::path& to) {
  const IoCondition condition = resolveDosName(fromDosName, from);
  if (condition != IoCondition::none) return condition;
  return resolveDosName(toDosName, to);
}

// Device and inode together identify a file, and stat follows links, so a link equals its target.
// If either path cannot be examined the answer is false.
bool sameFile(const fs::path& a, const fs::path& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

std::vector<std::string> splitTextLines(std::string_view text) {
  // Without a Ctrl-Z, find gives npos and substr keeps the whole text.
  text = text.substr(0, text.find(endOfText));
  std::vector<std::string> lines;
  // "A\r\n\r\nB" gives "A", "" and "B". A final line feed leaves the text empty and ends the loop,
  // so it adds no empty line, and an empty text has no lines.
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // On a last line without a line feed, end equals the size; the min keeps remove_prefix from
    // going one past the end.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

IoCondition readTextLines(std::string_view dosName, std::vector<std::string>& lines) {
  // Cleared before anything can fail, so that a failed read leaves no lines of an earlier file.
  lines.clear();
  fs::path path;
  if (const IoCondition condition = resolveDosName(dosName, path); condition != IoCondition::none) {
    return condition;
  }
  std::string content;
  if (const IoCondition condition = readWholeFile(path, content); condition != IoCondition::none) {
    return condition;
  }
  lines = splitTextLines(content);
  return IoCondition::none;
}

IoCondition writeTextLines(std::string_view dosName, const std::vector<std::string>& lines) {
  fs::path path;
  if (const IoCondition condition = resolveDosName(dosName, path); condition != IoCondition::none) {
    return condition;
  }
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  return replaceFile(path, content);
}

IoCondition deleteFile(std::string_view dosName) {
  fs::path path;
  if (const IoCondition condition = resolveDosName(dosName, path); condition != IoCondition::none) {
    return condition;
  }
  // For a symbolic link, unlink removes the link itself and leaves the file it leads to.
  if (::unlink(path.c_str()) != 0) return conditionFromError(errno, path);
  return IoCondition::none;
}

IoCondition copyFile(std::string_view fromDosName, std::string_view toDosName) {
  fs::path from;
  fs::path to;
  if (const IoCondition condition = resolveBoth(fromDosName, toDosName, from, to);
      condition != IoCondition::none) {
    return condition;
  }
  std::string content;
  if (const IoCondition condition = readWholeFile(from, content); condition != IoCondition::none) {
    return condition;
  }
  // The source is in memory by now, so a failed read creates no target. The bytes go over
  // unchanged, including anything after a Ctrl-Z, which a copy by way of text lines would lose.
  return createNewFile(to, content);
}

bool nameTaken(std::string_view dosName) {
  fs::path path;
  struct stat status {};
  // lstat does not follow links, so a link that leads nowhere still counts as taken, although
  // fileExists says false for it.
  return resolveDosName(dosName, path) == IoCondition::none && ::lstat(path.c_str(), &status) == 0;
}

bool fileExists(std::string_view dosName) {
  fs::path path;
  std::error_code error;
  return resolveDosName(dosName, path) == IoCondition::none && fs::is_regular_file(path, error);
}

bool leadToSameFile(std::string_view firstDosName, std::string_view secondDosName) {
  fs::path first;
  fs::path second;
  if (resolveBoth(firstDosName, secondDosName, first, second) != IoCondition::none) return false;
  // Comparing paths first lets two spellings of a file that does not exist yet match; sameFile
  // needs both to exist.
  return first == second || sameFile(first, second);
}

FileStamp fileStamp(std::string_view dosName) {
  fs::path path;
  struct stat status {};
  // stat follows links, so the stamp is that of the file a link leads to and changes when that
  // file does.
  if (resolveDosName(dosName, path) != IoCondition::none || ::stat(path.c_str(), &status) != 0 ||
      !S_ISREG(status.st_mode)) {
    return {};
  }
  // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
  return {status.st_dev, status.st_ino, status.st_size,
          status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

}  // namespace platform
