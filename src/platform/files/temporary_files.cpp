#include "platform/files/temporary_files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <vector>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr std::string_view temporaryMark = ".mazelograf-";
constexpr std::size_t uniqueLength = 6;  // the XXXXXX of mkostemp
// After the run's first write in a directory, which clears what killed writers left before it
// started, a later one leaves what such a writer may still be writing: one that the process
// table does not know, on another machine or among another set of processes sharing the
// directory, keeps changing its file.
constexpr auto leftFor = std::chrono::minutes(1);

// The directories this run has written in.
std::vector<fs::path> sweptDirectories;

bool writerGone(long pid, bool firstSweep) {
  // At the first write in a directory nothing of this run is in flight there, so a name with our
  // own id is left over from an earlier process that had it.
  if (pid == ::getpid()) return firstSweep;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool unchangedForAMinute(const fs::directory_entry& entry) {
  std::error_code error;
  const fs::file_time_type changed = entry.last_write_time(error);
  return !error && fs::file_time_type::clock::now() - changed >= leftFor;
}

bool isPlainUniquePart(std::string_view part) {
  return part.size() == uniqueLength && std::ranges::all_of(part, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

}  // namespace

std::string temporaryPattern(const fs::path& target) {
  const std::string name = "." + target.filename().string() + std::string(temporaryMark) +
                           std::to_string(::getpid()) + "-" + std::string(uniqueLength, 'X');
  return (target.parent_path() / name).string();
}

long writerOfTemporaryName(std::string_view name) {
  const std::size_t mark = name.rfind(temporaryMark);
  if (name.empty() || name[0] != '.' || mark == std::string_view::npos || mark < 2) return 0;
  const std::string_view rest = name.substr(mark + temporaryMark.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || !isPlainUniquePart(rest.substr(dash + 1))) return 0;
  long pid = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (error != std::errc{} || end != rest.data() + dash || pid <= 0) return 0;
  return pid;
}

// Killed in the middle of a save, a writer leaves its temporary file; names of any other form,
// and the files of writers still running, stay.
void removeStaleTemporaries(const fs::path& directory) {
  std::error_code error;
  const fs::path key = fs::absolute(directory, error).lexically_normal();
  const bool firstSweep = std::ranges::find(sweptDirectories, key) == sweptDirectories.end();
  if (firstSweep) sweptDirectories.push_back(key);
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    const long pid = writerOfTemporaryName(entry->path().filename().string());
    std::error_code ignored;
    if (pid > 0 && entry->is_regular_file(ignored) && !entry->is_symlink(ignored) &&
        writerGone(pid, firstSweep) && (firstSweep || unchangedForAMinute(*entry))) {
      ::unlink(entry->path().c_str());
    }
  }
}

void forgetSweptDirectories() { sweptDirectories.clear(); }

}  // namespace platform
