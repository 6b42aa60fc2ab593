#pragma once
// Data files by DOS-style names ("C:\PUZZLES\RUBNAMEN.QZ"), resolved in the host directory that
// each drive letter stands for, read and written whole as text lines, and replaced atomically.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The conditions a file operation can end with, as the disk error dialog names them.
enum class IoCondition {
  none = 0,
  fileNotFound,
  pathNotFound,
  tooManyOpenFiles,
  accessDenied,
  invalidDrive,
  diskReadError,
  diskWriteError,
  invalidNumericFormat,
  writeProtected,
  driveNotReady,
  generalFailure,
  // Another run holds the data directory's lock and did not let it go in time.
  filesInUse,
};

// The host directory of a drive letter: MAZELOGRAF_DRIVE_<letter>, and for C: by default
// $XDG_DATA_HOME/mazelograf or ~/.local/share/mazelograf. Empty when the drive is not mapped.
std::filesystem::path driveDirectory(char letter);
// Creates the directory of drive C: when it is missing.
void prepareDefaultDrive();

// Resolves a DOS-style name to a host path: drive letter, "\" or "/" separators, "." and ".."
// never above the drive's directory, names matched without regard to case.
IoCondition resolveDosName(std::string_view dosName, std::filesystem::path& hostPath);

// The lines of a text's content: a line feed ends a line, with or without a carriage return
// before it; the last line needs no line end; Ctrl-Z ends the text.
std::vector<std::string> splitTextLines(std::string_view text);
// Reads the lines of a text file: CR LF or LF line ends, a last line without one, and Ctrl-Z as
// the end of the text.
IoCondition readTextLines(std::string_view dosName, std::vector<std::string>& lines);
// Replaces (or creates) the file with the lines, each followed by CR LF. The new content goes to a
// temporary file that takes the old one's place only once it is complete and flushed.
IoCondition writeTextLines(std::string_view dosName, const std::vector<std::string>& lines);
IoCondition deleteFile(std::string_view dosName);
// Copies the file to a new one; a target that exists already is never replaced (access denied).
IoCondition copyFile(std::string_view fromDosName, std::string_view toDosName);
bool fileExists(std::string_view dosName);
// True when anything at all stands under the name: a file, a directory, a link.
bool nameTaken(std::string_view dosName);
// True when both names lead to the same host file: the same name matched without regard to
// case, or two links to one file.
bool leadToSameFile(std::string_view firstDosName, std::string_view secondDosName);

// What tells one version of a file from another: a replaced file is a new one, a file changed in
// place has another size or time. All zero for a name that holds no file.
struct FileStamp {
  unsigned long device = 0;
  unsigned long inode = 0;
  long long size = 0;
  long long modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(std::string_view dosName);

}  // namespace platform
