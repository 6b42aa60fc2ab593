#pragma once
// A file that holds every printout a run made to it, in order. The file belongs to one run at a
// time: a run claims it by a lock file beside it (.NAME.lock, locked for the run's life and never
// removed) before its first printout, and another run is refused while it holds it. A run that
// writes each printout (the menus) replaces the file whole each time, drawn anew from the
// printouts kept; a run that holds its printouts for one write at the end (--print) writes them
// into the new file as they come, keeping only what the end needs, so that a set of any size
// takes the memory of one printout. A file that another program replaced since this run last
// wrote it is not overwritten: the next printout is refused, naming the file. Runs take turns at
// the check and the write, by a lock of the file's directory.

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/files/directory_lock.h"
#include "platform/print_job/print_job.h"
#include "platform/print_job/set_document.h"

namespace platform {

// The document of the file, drawn into the sink; nullptr with the reason when it cannot be made.
using SetDocumentStart =
    std::function<std::unique_ptr<SetDocument>(SetSink& sink, std::string& failure)>;

class RunSetFile {
 public:
  RunSetFile(std::string path, SetDocumentStart start);
  ~RunSetFile();

  // Makes the file this run's until it ends; false with the reason when another run holds it
  // ("PATH is being written by another MAZELOGRAF (process N)") or its lock file is no lock.
  bool claim(std::string& failure);

  // The printout goes into the new file now, which takes the file's place with the next write.
  // A set so written is written once: it keeps nothing of its printouts to draw them again, so a
  // later printout is refused and the file stands. False when it could not be written: the next
  // write then fails, naming why.
  bool hold(const PrintJob& job);
  bool holds() const { return held_ != nullptr; }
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
  struct NewFile;
  static std::optional<Stamp> stampOf(const std::string& path);
  std::unique_ptr<NewFile> startNewFile();
  bool publish(NewFile& file, std::string& failure);

  std::string path_;
  SetDocumentStart start_;
  std::vector<PrintJob> written_;
  std::unique_ptr<NewFile> held_;
  std::optional<Stamp> lastWrite_;  // the file as this run left it
  bool writtenOnce_ = false;        // by printouts held
  DirectoryLock claim_;
  bool claimed_ = false;
};

}  // namespace platform
