#include "platform/printer/run_set_file.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/files/atomic_file.h"
#include "platform/printer/printout_file.h"

namespace platform {

RunSetFile::RunSetFile(std::string path, SetRenderer render)
    : path_(std::move(path)), render_(std::move(render)) {}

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
  const std::optional<Stamp> now = stampOf(path_);
  std::error_code ignored;
  if (lastWrite_ && now && *now != *lastWrite_ && !std::filesystem::is_directory(path_, ignored)) {
    failure = path_ + " was replaced by another run since this run last wrote it; set " +
              "MAZELOGRAF_PRINTER to another file, or %n in its name for a file a puzzle";
    return false;
  }
  std::string content;
  if (!render_(jobs, content, failure)) return false;
  if (!replacePrintoutFile(path_, content, failure)) return false;
  lastWrite_ = stampOf(path_);
  return true;
}

}  // namespace platform
