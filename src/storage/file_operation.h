#pragma once
// The one way every data file is read or replaced: the name from subjectDrive and subjectPath,
// and on failure the disk error dialog, which repeats the attempt or gives it up.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"
#include "platform/text/fixed_string.h"
#include "storage/disk_error.h"

using DataFileName = FixedString<79>;

// Files that were read but not understood and have not been replaced since, and files that this
// run has read well or written. Before the first replacement of a damaged file, or of a file the
// program never read (the word file of a subject left out of a skipped catalogue, say), the file
// is copied to a .BAK beside it, so that no save destroys what the program did not understand.
struct FileHistory {
  std::vector<std::filesystem::path> damagedFiles;
  std::vector<std::filesystem::path> knownFiles;
  friend bool operator==(const FileHistory&, const FileHistory&) = default;
};

// subjectDrive + subjectPath + the base name with its extension, cut to 79 characters.
DataFileName dataFileName(std::string_view baseAndExtension);

// Takes the lines of a file into memory; returns false, having changed nothing, when they cannot
// be understood.
using LineReader = std::function<bool(const std::vector<std::string>&)>;

// One attempt to read the named file: the condition of opening it, or invalidNumericFormat when
// the reader rejects its lines (the file is then kept as a copy before it is first replaced).
platform::IoCondition readDataFile(std::string_view fileName, const LineReader& reader);

// Reads the data file until the reader took it or the user skipped it.
FileOutcome loadDataFile(std::string_view baseAndExtension, const LineReader& reader);
// The same for a file that may be missing: then the reader takes no lines.
FileOutcome loadDataFileIfThere(std::string_view baseAndExtension, const LineReader& reader);
// For a data file that was read but not taken whole: it is kept as a copy before it is first
// replaced, as a damaged one is.
void keepBeforeFirstReplacement(std::string_view baseAndExtension);
// Replaces the data file with the lines until that succeeded or the user skipped it.
FileOutcome saveDataFile(std::string_view baseAndExtension, const std::vector<std::string>& lines);

// Makes the new lines of a data file from the lines it holds now (nullptr when it is missing or
// cannot be read); false when it could not use those lines whole, and the file is then kept as a
// copy before it is replaced.
using LineMerger =
    std::function<bool(const std::vector<std::string>* current, std::vector<std::string>& merged)>;

// One attempt to write a data file: the condition it ended with and the file it was about.
struct WriteAttempt {
  platform::IoCondition ioError = platform::IoCondition::none;
  DataFileName fileName;
};
// What must be on disk before a data file gets its new lines (a file they depend on), made after
// the merge of each attempt.
using FirstWrite = std::function<WriteAttempt()>;

// A change of a data file that another run may change too: under the data directory's lock it
// reads the file as it is now, merges, makes the first write and replaces the file, until that
// succeeded or the user gave it up. A failed attempt is answered without the lock, and ENTER
// starts again from the read.
FileOutcome changeDataFile(std::string_view baseAndExtension, const LineMerger& merge,
                           const FirstWrite& firstWrite = {});
// One attempt to replace the named file, keeping a damaged or unread one as a copy first.
platform::IoCondition replaceDataFileOnce(std::string_view fileName,
                                          const std::vector<std::string>& lines);
// One attempt to remove the named file, kept as a copy first as a replaced one would be; a file
// that is not there is removed already.
platform::IoCondition removeDataFileOnce(std::string_view fileName);

// Writes the lines to a new file named as the backup of the named data file would be (its name
// with ".BAK", the next free one), for what a merge could not keep.
platform::IoCondition writeNewDataFile(std::string_view fileName,
                                       const std::vector<std::string>& lines);
