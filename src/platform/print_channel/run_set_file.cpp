#include "platform/print_channel/run_set_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/files/atomic_file.h"
#include "platform/keys/ending_signal.h"
#include "platform/print_channel/printout_file.h"

namespace platform {

namespace {

// Runs take turns at writing set files in one directory, by a flock on the directory itself (the
// file is replaced by a new one, so a lock on it would not be kept): the check that no other run
// replaced the file and the replacement are then one step. A turn lasts one write, so the wait
// for it is bounded; a directory that cannot be opened or locked is written without a turn.
class DirectoryTurn {
 public:
  explicit DirectoryTurn(const std::string& path) {
    std::error_code ignored;
    std::filesystem::path directory =
        std::filesystem::weakly_canonical(path, ignored).parent_path();
    if (directory.empty()) directory = ".";
    descriptor_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  ~DirectoryTurn() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  DirectoryTurn(const DirectoryTurn&) = delete;
  DirectoryTurn& operator=(const DirectoryTurn&) = delete;

  // False when another run kept its turn for 10 s or the program is to end.
  bool take() {
    if (descriptor_ < 0) return true;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) return true;
      if (recordedEndingSignal() != 0 || std::chrono::steady_clock::now() >= giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

 private:
  int descriptor_ = -1;
};

}  // namespace

RunSetFile::RunSetFile(std::string path, SetRenderer render)
    : path_(std::move(path)), render_(std::move(render)) {}

// The claim is never let go nor its file removed while the run lasts: a lock file removed would
// let the next run lock a new one while this one still writes.
bool RunSetFile::claim(std::string& failure) {
  if (claimed_) return true;
  const std::filesystem::path named(path_);
  const std::filesystem::path lockFile =
      named.parent_path() / ("." + named.filename().string() + ".lock");
  switch (claim_.tryTake(lockFile)) {
    case LockAttempt::taken:
      claimed_ = true;
      return true;
    case LockAttempt::busy: {
      const int holder = DirectoryLock::holder(lockFile);
      failure = path_ + " is being written by another MAZELOGRAF" +
                (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string());
      return false;
    }
    case LockAttempt::refused:
      break;
  }
  failure = "Cannot lock " + path_ + " by " + lockFile.string() + ": " + claim_.refusal().reason;
  return false;
}

std::optional<RunSetFile::Stamp> RunSetFile::stampOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return Stamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
               status.st_mtim.tv_nsec};
}

bool RunSetFile::write(const PrintJob* job, std::string& failure) {
  std::vector<PrintJob> jobs = written_;
  jobs.insert(jobs.end(), held_.begin(), held_.end());
  if (job) jobs.push_back(*job);
  held_.clear();
  if (!attempt(jobs, failure)) return false;
  written_ = std::move(jobs);
  return true;
}

// A file gone since the last write is made again: nothing of another run is lost that way. A
// directory in its place is named as such by the write.
bool RunSetFile::attempt(std::vector<PrintJob>& jobs, std::string& failure) {
  std::string content;
  if (!render_(jobs, content, failure)) return false;
  DirectoryTurn turn(path_);
  if (!turn.take()) {
    failure = "Cannot write " + path_ + ": another run is writing in its directory";
    return false;
  }
  const std::optional<Stamp> now = stampOf(path_);
  std::error_code ignored;
  if (lastWrite_ && now && *now != *lastWrite_ && !std::filesystem::is_directory(path_, ignored)) {
    failure = path_ + " was replaced by another program since this run last wrote it; set " +
              "MAZELOGRAF_PRINTER to another file, or %n in its name for a file a puzzle";
    return false;
  }
  if (!replacePrintoutFile(path_, content, failure)) return false;
  lastWrite_ = stampOf(path_);
  return true;
}

}  // namespace platform
