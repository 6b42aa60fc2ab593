#pragma once
// A file that holds every printout a run made to it, in order: each printout joins the run's set
// and the file is replaced whole by the set drawn anew. The file belongs to one run at a time: a
// run claims it by a lock file beside it (.NAME.lock, locked for the run's life and never
// removed) before its first printout, and another run is refused while it holds it. A file that
// another program replaced since this run last wrote it is not overwritten: the next printout is
// refused, naming the file. Runs take turns at the check and the write, by a lock of the file's
// directory.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/directory_lock.h"
#include "platform/print_job/print_job.h"

namespace platform {

// The whole content of the file for these printouts; false with the reason when it cannot be made.
using SetRenderer = std::function<bool(const std::vector<PrintJob>& jobs, std::string& content,
                                       std::string& failure)>;

class RunSetFile {
 public:
  RunSetFile(std::string path, SetRenderer render);

  // Makes the file this run's until it ends; false with the reason when another run holds it
  // ("PATH is being written by another MAZELOGRAF (process N)") or its lock file is no lock.
  bool claim(std::string& failure);
  // Keeps the printout to go into the file with the next write.
  void hold(const PrintJob& job) { held_.push_back(job); }
  bool holds() const { return !held_.empty(); }
  // Writes the file with the printouts written before, those held and this one (if any). On
  // failure the file stands as it stood and the held printouts and this one are dropped.
  bool write(const PrintJob* job, std::string& failure);

 private:
  // What tells one version of the file from another: a replacement is a new file.
  struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long modified = 0;
    long modifiedNanoseconds = 0;
    bool operator==(const Stamp&) const = default;
  };
  static std::optional<Stamp> stampOf(const std::string& path);
  bool attempt(std::vector<PrintJob>& jobs, std::string& failure);

  std::string path_;
  SetRenderer render_;
  std::vector<PrintJob> written_;
  std::vector<PrintJob> held_;
  std::optional<Stamp> lastWrite_;  // the file as this run left it
  DirectoryLock claim_;
  bool claimed_ = false;
};

}  // namespace platform
