/*
 * Lets the program run without its dialogs: start-up puts handlers in place that answer disk
 * errors and data loss with a line on standard error and go on. Those lines are built from a
 * file's description and a reason in words, and go out through complain. The rest helps commands
 * with their subjects and output: it finds a subject in the loaded catalogue, tells whether a
 * catalogue file exists, and checks that standard output was written.
 */
#include "shell/batch_common.h"

#include <strings.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "generator/generator_hooks.h"
#include "platform/text/cp437_text.h"
#include "settings/settings.h"
#include "shell/startup.h"
#include "shell/wiring.h"
#include "storage/catalogue.h"
#include "storage/data_lock.h"
#include "storage/disk_error.h"
#include "storage/drive_path.h"
#include "storage/file_operation.h"
#include "storage/storage_state.h"

using platform::IoCondition;

namespace {

std::string reasonOf(IoCondition condition) {
  switch (condition) {
    case IoCondition::none:
      return "no error";
    case IoCondition::fileNotFound:
      return "no such file";
    case IoCondition::pathNotFound:
      return "no such directory";
    case IoCondition::tooManyOpenFiles:
      return "too many open files";
    case IoCondition::accessDenied:
      return "permission denied";
    case IoCondition::invalidDrive:
      return "not a valid drive";
    case IoCondition::diskReadError:
      return "read error";
    case IoCondition::diskWriteError:
      return "no space left on the disk";
    case IoCondition::invalidNumericFormat:
      return "its content is not in the file's format";
    case IoCondition::writeProtected:
      return "read-only file system";
    case IoCondition::driveNotReady:
      return "drive not ready";
    case IoCondition::generalFailure:
    // These two share the general answer below with any value not listed; reportAndSkip deals with
    // filesInUse before it asks for a reason.
    case IoCondition::filesInUse:
      break;
  }
  return "input/output error";
}

// Why a drive letter stands for no directory.
std::string driveNote(char letter) {
  const std::string drive = std::string(1, static_cast<char>(std::toupper(letter))) + ":";
  const std::filesystem::path directory = platform::driveDirectory(drive[0]);
  // An empty path means the letter has no directory at all, so the message names the variable to
  // set, for drive D MAZELOGRAF_DRIVE_D; otherwise the path itself is shown as the thing to
  // correct.
  if (directory.empty())
    return "no directory for drive " + drive + "; set MAZELOGRAF_DRIVE_" + drive[0];
  return "drive " + drive + " is " + directory.string() + ", not a directory";
}

// The user's Esc in the disk error dialog, said on standard error.
bool reportAndSkip(std::string_view fileName, FileAccess access, IoCondition ioError) {
  // Tested before the kind of access, because this condition has a message of its own whatever was
  // being done to the file.
  if (ioError == IoCondition::filesInUse) {
    complain(filesInUseMessage());
    return true;
  }
  if (access == FileAccess::locking) {
    complain("cannot lock " + describeFile(fileName) + ": " + lockRefusalReason() +
             "; nothing changed");
    return true;
  }
  if (access == FileAccess::readInPart) {
    complain(describeFile(fileName) + ": " + reasonOf(ioError) +
             "; the lines that are no words are left out, the rest is read");
    return true;
  }
  if (access == FileAccess::alphabetsInPart) {
    complain(describeFile(fileName) + ": " + reasonOf(ioError) +
             "; the lines that name no subject's alphabet are left out, and a subject without "
             "one is taken as latin");
    return true;
  }
  // Locking and the two partial reads have returned above, so any access left that is not reading
  // is reported as a write.
  const char* verb = access == FileAccess::reading ? "cannot read " : "cannot write ";
  complain(verb + describeFile(fileName) + ": " + reasonOf(ioError) + "; skipped");
  return true;
}

// The program's own generator hooks, but a data loss is said on standard error.
class BatchGeneratorHooks final : public ProgramGeneratorHooks {
 public:
  void warnDataLoss() override { reportDataLoss(); }
};

// At namespace scope the object outlives the call that installs it, so the hooks can still be
// called later in the run.
BatchGeneratorHooks batchHooks;

}  // namespace

void startWithoutTerminal() {
  connectLayers();
  installGeneratorHooks(batchHooks);
  // Set before the settings and the setup are read, so that a disk error met there is already
  // answered on standard error and not in a dialog.
  answerDiskError = reportAndSkip;
  findSettings();
  endPathWithBackslash();
  loadSetupOfDataDirectory();
}

void complain(const std::string& text) {
  // Standard output is buffered; flushing it first keeps the message behind the output it follows
  // when both go to the same place.
  std::fflush(stdout);
  std::fprintf(stderr, "mazelograf: %s\n", text.c_str());
}

std::string shown(std::string_view cp437) { return platform::cp437TextToUtf8(cp437); }

std::string counted(int count, std::string_view thing) {
  // Adds a plain "s" for every count but 1, so 0 gives "0 words"; a thing with an irregular plural
  // does not fit here.
  return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

std::string describeFile(std::string_view fileName) {
  const std::string text = shown(fileName);
  std::filesystem::path host;
  const IoCondition resolved = platform::resolveDosName(fileName, host);
  if (resolved == IoCondition::none) {
    // The full host path shows which directory the drive name led to; lexically_normal tidies dots
    // in the path without looking at the disk.
    return text + " (" + std::filesystem::absolute(host).lexically_normal().string() + ")";
  }
  if (resolved == IoCondition::driveNotReady) return text + " (" + driveNote(fileName[0]) + ")";
  return text;
}

bool standardOutputWritten() {
  // A last flush can succeed although an earlier write failed, so the stream's error flag is asked
  // as well.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  complain(std::string("cannot write standard output: ") + std::strerror(errno));
  return false;
}

int findSubject(std::string_view subject) {
  const auto nameOf = [](int position) {
    return storageState.SubjectCatalogue[position].name.str();
  };
  const std::string wanted(subject);
  for (int i = 1; i <= storageState.subjectCount; ++i) {
    // Names are compared as UTF-8, the form the wanted text is expected in, and an empty name
    // never matches. As names go first, a subject called "3" is found before the one at position
    // 3.
    const std::string name = shown(nameOf(i));
    if (!name.empty() && ::strcasecmp(name.c_str(), wanted.c_str()) == 0) return i;
  }
  int position = 0;
  const char* end = subject.data() + subject.size();
  const auto [rest, error] = std::from_chars(subject.data(), end, position);
  // The whole text must be a number: "12a" stops before its end and is refused, and a number too
  // large for int gives an error.
  const bool isPosition = error == std::errc() && rest == end && position >= 1;
  // The count is checked before the name is looked up, which keeps the index within the loaded
  // subjects; a position with an empty name counts as not found.
  return isPosition && position <= storageState.subjectCount && !nameOf(position).empty() ? position
                                                                                          : 0;
}

int findSubjectOrSay(std::string_view subject) {
  const int position = findSubject(subject);
  // 0 is free to mean "not found" because positions start at 1; it is still returned after the
  // complaint, so the caller must test for it.
  if (position == 0) {
    complain("no subject named or numbered " + std::string(subject) + " in the catalogue " +
             describeFile(dataFileName(settings.catalogueName + ".QZ")));
  }
  return position;
}

bool noCatalogueYet() {
  const DataFileName catalogue = dataFileName(settings.catalogueName + ".QZ");
  std::filesystem::path host;
  // A name that cannot be resolved, for instance on a drive without a directory, gives false: only
  // a usable place with no file in it counts as having no catalogue yet.
  return platform::resolveDosName(catalogue, host) == IoCondition::none &&
         !platform::nameTaken(catalogue);
}

// A lock given up has been named already, with nothing changed: no file was skipped then.
void reportDataLoss() {
  if (lastLockTakeGivenUp()) return;
  complain("probable loss of data: the skipped file keeps its old content");
}
