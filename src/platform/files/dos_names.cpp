// Drive letters and DOS-style names resolved to host paths.

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/environment_value.h"
#include "platform/files/files.h"
#include "platform/text/cp437_text.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return asciiUpper(x) == asciiUpper(y); });
}

fs::path defaultDataDirectory() {
  const fs::path dataHome = environmentValue("XDG_DATA_HOME");
  if (dataHome.is_absolute()) return dataHome / "mazelograf";
  const std::string home = environmentValue("HOME");
  if (home.empty()) return {};
  return fs::path(home) / ".local" / "share" / "mazelograf";
}

// The names of the path below its base, with "." dropped and ".." going back no further than
// the base.
std::vector<std::string> pathNames(std::string_view path) {
  std::vector<std::string> names;
  while (!path.empty()) {
    const std::size_t end = std::min(path.find_first_of("\\/"), path.size());
    const std::string_view name = path.substr(0, end);
    path.remove_prefix(std::min(end + 1, path.size()));
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!names.empty()) names.pop_back();
      continue;
    }
    names.push_back(cp437TextToUtf8(name));  // host names are UTF-8
  }
  return names;
}

// The entry of the directory that the name stands for: the exact name, or else the first (in
// sorted order) that differs only in case; the name as written when there is none.
std::string existingEntry(const fs::path& directory, const std::string& name) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(directory / name, error))) return name;
  std::vector<std::string> matches;
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string entryName = entry->path().filename().string();
    if (sameIgnoringCase(entryName, name)) matches.push_back(std::move(entryName));
  }
  if (matches.empty()) return name;
  return *std::ranges::min_element(matches);
}

}  // namespace

fs::path driveDirectory(char letter) {
  if (!isAsciiLetter(letter)) return {};
  const char drive = asciiUpper(letter);
  const std::string variable = std::string("MAZELOGRAF_DRIVE_") + drive;
  const std::string mapped = environmentValue(variable.c_str());
  if (!mapped.empty()) return mapped;
  if (drive == 'C') return defaultDataDirectory();
  return {};
}

void prepareDefaultDrive() {
  if (!environmentValue("MAZELOGRAF_DRIVE_C").empty()) return;
  const fs::path directory = defaultDataDirectory();
  std::error_code ignored;
  if (!directory.empty()) fs::create_directories(directory, ignored);
}

IoCondition resolveDosName(std::string_view dosName, fs::path& hostPath) {
  fs::path base = ".";
  const std::size_t colon = dosName.find(':');
  if (colon != std::string_view::npos) {
    if (colon != 1 || !isAsciiLetter(dosName[0])) return IoCondition::invalidDrive;
    base = driveDirectory(dosName[0]);
    std::error_code error;
    if (base.empty() || !fs::is_directory(base, error)) return IoCondition::driveNotReady;
    dosName.remove_prefix(2);
  }
  hostPath = base;
  for (const std::string& name : pathNames(dosName)) hostPath /= existingEntry(hostPath, name);
  return IoCondition::none;
}

}  // namespace platform
