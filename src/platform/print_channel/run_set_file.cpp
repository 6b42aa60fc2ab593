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

// The new file being written: its temporary file, the document drawn into it, and the first
// failure of either.
struct RunSetFile::NewFile final : SetSink {
  FileReplacement file;
  std::unique_ptr<SetDocument> document;
  std::string failure;
  const std::string& path;

  explicit NewFile(const std::string& target) : path(target) {}
  bool append(std::string_view bytes) override { return check(file.append(bytes)); }
  bool overwrite(std::size_t offset, std::string_view bytes) override {
    return check(file.overwrite(offset, bytes));
  }
  std::size_t size() const override { return file.size(); }
  bool check(IoCondition condition) {
    if (condition != IoCondition::none && failure.empty()) failure = writeFailure(path, condition);
    return condition == IoCondition::none;
  }
  void add(const PrintJob& job) {
    if (failure.empty()) document->add(job);
  }
};

RunSetFile::RunSetFile(std::string path, SetDocumentStart start)
    : path_(std::move(path)), start_(std::move(start)) {}

RunSetFile::~RunSetFile() = default;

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

// A directory in the file's place is named as such.
std::unique_ptr<RunSetFile::NewFile> RunSetFile::startNewFile() {
  auto made = std::make_unique<NewFile>(path_);
  if (writtenOnce_) {
    made->failure = path_ + " holds this run's set already, written once; set " +
                    "MAZELOGRAF_PRINTER to another file for more printouts";
  } else if (!directoryStandsAt(path_, made->failure) && made->check(made->file.begin(path_))) {
    made->document = start_(*made, made->failure);
  }
  return made;
}

bool RunSetFile::hold(const PrintJob& job) {
  if (!held_) {
    held_ = startNewFile();
    for (const PrintJob& before : written_) held_->add(before);
  }
  held_->add(job);
  return held_->failure.empty();
}

bool RunSetFile::write(const PrintJob* job, std::string& failure) {
  std::unique_ptr<NewFile> file = std::move(held_);
  const bool streamed = file != nullptr;
  if (!file) {
    file = startNewFile();
    for (const PrintJob& before : written_) file->add(before);
  }
  if (job) file->add(*job);
  if (!publish(*file, failure)) return false;
  if (streamed) {
    written_.clear();
    writtenOnce_ = true;
  } else if (job) {
    written_.push_back(*job);
  }
  return true;
}

// A file gone since the last write is made again: nothing of another run is lost that way.
bool RunSetFile::publish(NewFile& file, std::string& failure) {
  std::string drawn;
  if (file.failure.empty() && !file.document->finish(drawn) && file.failure.empty())
    file.failure = drawn;
  if (!file.failure.empty()) {
    failure = file.failure;
    return false;
  }
  DirectoryTurn turn(path_);
  if (!turn.take()) {
    failure = "Cannot write " + path_ + ": another run is writing in its directory";
    return false;
  }
  const std::optional<Stamp> now = stampOf(path_);
  if (lastWrite_ && now && *now != *lastWrite_) {
    failure = path_ + " was replaced by another program since this run last wrote it; set " +
              "MAZELOGRAF_PRINTER to another file, or %n in its name for a file a puzzle";
    return false;
  }
  if (!file.check(file.file.publish())) {
    failure = file.failure;
    return false;
  }
  lastWrite_ = stampOf(path_);
  return true;
}

}  // namespace platform
