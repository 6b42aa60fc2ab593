#pragma once
// Whole-file reading and replacing on host paths. A replaced file is never left half written:
// the new content goes to a temporary file in the same directory, is flushed to disk and only
// then takes the old file's place.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/files.h"

namespace platform {

// Reads a regular file (or the file a link leads to) whole; anything else is not a data file and
// is refused without waiting on it.
IoCondition readWholeFile(const std::filesystem::path& path, std::string& content);
// Replaces the file, or for a symbolic link the file it leads to, in that file's directory.
IoCondition replaceFile(const std::filesystem::path& path, std::string_view content);
// Writes a new file; a name that is taken already is never replaced (access denied).
IoCondition createNewFile(const std::filesystem::path& path, std::string_view content);

// The steps of writing a file, in their order.
enum class WriteStep { createTemporary, writeContent, flushContent, publish, flushDirectory };

// What comes before each step of every file written. The host's stops nothing; a test installs
// its own, which may end the run there as a kill would, or return a condition to fail the write
// with, as if the host had reported it (ignored before flushDirectory, when the new file is in
// place already).
class WriteSteps {
 public:
  virtual ~WriteSteps() = default;
  virtual IoCondition beforeStep(WriteStep step) = 0;
};
void installWriteSteps(WriteSteps& steps);
// Puts the host's back.
void installHostWriteSteps();

// A replacement written in pieces, for content made as it goes: each piece goes to the temporary
// file beside the target at once, and the file takes the target's place only when published.
// One that is not published leaves nothing behind. Ending signals are held off only while the
// file is published, so a kill meanwhile leaves a temporary file that a later write sweeps away.
class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement() { drop(); }

  // Starts the temporary file for replacing the file at path (or a link's target).
  IoCondition begin(const std::filesystem::path& path);
  // Starts it for a new file at path, which publishing never puts in the place of another.
  IoCondition beginNew(const std::filesystem::path& path);
  IoCondition append(std::string_view bytes);
  // Writes over bytes appended before, from `offset` on.
  IoCondition overwrite(std::size_t offset, std::string_view bytes);
  std::size_t size() const { return size_; }
  // Flushes the content and puts the file in the target's place.
  IoCondition publish();
  // Removes the temporary file; the target stays as it was.
  void drop();

 private:
  IoCondition start(const std::filesystem::path& target, bool replacing);
  IoCondition finishSteps();

  std::filesystem::path target_;
  std::string temporaryName_;
  int descriptor_ = -1;
  bool replacing_ = true;
  std::size_t size_ = 0;
  unsigned mode_ = 0;
  unsigned owner_ = 0;
  unsigned group_ = 0;
};

}  // namespace platform
