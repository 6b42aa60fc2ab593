/*
 * Reads, replaces and removes data files in single attempts, and wraps most of these in loops that
 * ask after each failure whether to try again. Two lists of host paths in storageState link
 * reading to writing: an accepted read or a good write makes a file known, and rejected lines make
 * it damaged. Replacing or removing a file first copies it when it is damaged or not known.
 * changeDataFile runs read, merge and write as one sequence once it has the data lock.
 */
#include "storage/file_operation.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/files/data_files.h"
#include "settings/settings.h"
#include "storage/data_lock.h"
#include "storage/storage_state.h"

using platform::IoCondition;

namespace {

std::vector<std::filesystem::path>& damagedFiles() { return storageState.fileHistory.damagedFiles; }
std::vector<std::filesystem::path>& knownFiles() { return storageState.fileHistory.knownFiles; }

// The lists compare files by path, so each name is brought to one absolute, normalised form. A
// name that cannot be resolved gives an empty path, which is never put into a list.
std::filesystem::path hostPathOf(std::string_view fileName) {
  std::filesystem::path host;
  if (platform::resolveDosName(fileName, host) != IoCondition::none) return {};
  return std::filesystem::absolute(host).lexically_normal();
}

bool isDamaged(const std::filesystem::path& host) {
  return std::ranges::find(damagedFiles(), host) != damagedFiles().end();
}

void forgetDamaged(const std::filesystem::path& host) { std::erase(damagedFiles(), host); }

bool isKnown(const std::filesystem::path& host) {
  return std::ranges::find(knownFiles(), host) != knownFiles().end();
}

// The program holds the file's content now: it was read well or written.
void rememberKnown(std::string_view fileName) {
  const std::filesystem::path host = hostPathOf(fileName);
  // Comes before the test for known files, because a file can be in both lists; a good read or
  // write has to end the damaged state in that case too.
  forgetDamaged(host);
  if (!host.empty() && !isKnown(host)) knownFiles().push_back(host);
}

void rememberDamaged(std::string_view fileName) {
  const std::filesystem::path host = hostPathOf(fileName);
  if (!host.empty() && !isDamaged(host)) damagedFiles().push_back(host);
}

// The first free backup name: the whole file name with ".BAK" after it, or with ".1.BAK",
// ".2.BAK" and so on when that is taken, so that no backup ever replaces another file.
std::string freeBackupNameOf(std::string_view fileName) {
  const std::string base(fileName);
  std::string candidate = base + ".BAK";
  for (int k = 1; platform::installedFiles().nameTaken(candidate); ++k) {
    candidate = base + "." + std::to_string(k) + ".BAK";
  }
  return candidate;
}

// Keeps a damaged or unread file as a backup before it is replaced; a file that is not there
// needs no copy.
IoCondition keepCopyBeforeReplacing(std::string_view fileName) {
  const std::filesystem::path host = hostPathOf(fileName);
  // The damaged mark outweighs the known one: a file that was read well once and rejected later is
  // copied again. An unresolvable name is not reported here but left to the write or delete that
  // follows.
  if (host.empty() || (isKnown(host) && !isDamaged(host))) return IoCondition::none;
  if (!platform::installedFiles().fileExists(fileName)) return IoCondition::none;
  // A failed copy is handed back as the condition, and the callers then neither write nor delete,
  // so the old content stays in place.
  return platform::installedFiles().copyFile(fileName, freeBackupNameOf(fileName));
}

// After a failed attempt: what the operation gives back when the user gives it up; nothing when
// the user wants it tried again.
std::optional<FileOutcome> outcomeAfterDiskError(std::string_view fileName, FileAccess access,
                                                 IoCondition ioError) {
  if (!answerDiskError(fileName, access, ioError)) return std::nullopt;
  return FileOutcome{true, ioError};
}

}  // namespace

DataFileName dataFileName(std::string_view baseAndExtension) {
  return (settings.subjectDrive + settings.subjectPath).append(baseAndExtension);
}

IoCondition readDataFile(std::string_view fileName, const LineReader& reader) {
  std::vector<std::string> lines;
  const IoCondition opened = platform::installedFiles().readTextLines(fileName, lines);
  // A failed read changes neither list, so a file this run has not read or written stays unknown
  // and is still copied before its first replacement.
  if (opened != IoCondition::none) return opened;
  if (!reader(lines)) {
    rememberDamaged(fileName);
    return IoCondition::invalidNumericFormat;
  }
  rememberKnown(fileName);
  return IoCondition::none;
}

void keepBeforeFirstReplacement(std::string_view baseAndExtension) {
  // Has to be called after the load, because an accepted read clears the damaged mark; the next
  // good write clears it again.
  rememberDamaged(dataFileName(baseAndExtension));
}

namespace {

FileOutcome loadUntilTakenOrSkipped(std::string_view baseAndExtension, const LineReader& reader,
                                    bool mayBeMissing) {
  for (;;) {
    // Built anew for each attempt, so a repeat uses subjectDrive and subjectPath as they are then.
    const DataFileName fileName = dataFileName(baseAndExtension);
    IoCondition ioError = readDataFile(fileName, reader);
    // A missing file counts as loaded once the reader accepts an empty list of lines. If the
    // reader refuses that, fileNotFound stands and the user is asked.
    if (ioError == IoCondition::fileNotFound && mayBeMissing && reader({})) {
      ioError = IoCondition::none;
    }
    if (ioError == IoCondition::none) return {};
    if (auto given = outcomeAfterDiskError(fileName, FileAccess::reading, ioError)) return *given;
  }
}

}  // namespace

FileOutcome loadDataFile(std::string_view baseAndExtension, const LineReader& reader) {
  return loadUntilTakenOrSkipped(baseAndExtension, reader, false);
}

FileOutcome loadDataFileIfThere(std::string_view baseAndExtension, const LineReader& reader) {
  return loadUntilTakenOrSkipped(baseAndExtension, reader, true);
}

IoCondition replaceDataFileOnce(std::string_view fileName, const std::vector<std::string>& lines) {
  IoCondition ioError = keepCopyBeforeReplacing(fileName);
  if (ioError == IoCondition::none)
    ioError = platform::installedFiles().writeTextLines(fileName, lines);
  // Only a good write changes the marks; after a failed one a damaged file is still damaged, and
  // the next attempt keeps a copy first again.
  if (ioError == IoCondition::none) rememberKnown(fileName);
  return ioError;
}

IoCondition removeDataFileOnce(std::string_view fileName) {
  if (!platform::installedFiles().nameTaken(fileName)) return IoCondition::none;
  IoCondition ioError = keepCopyBeforeReplacing(fileName);
  if (ioError == IoCondition::none) ioError = platform::installedFiles().deleteFile(fileName);
  // The file may vanish between the check and the delete; it is gone as wanted, so that counts as
  // success.
  if (ioError == IoCondition::fileNotFound) ioError = IoCondition::none;
  if (ioError == IoCondition::none) forgetDamaged(hostPathOf(fileName));
  return ioError;
}

namespace {

// The lines to write: the merge of what the file holds now.
std::vector<std::string> mergedLines(std::string_view fileName, const LineMerger& merge) {
  std::vector<std::string> current;
  const bool readable =
      platform::installedFiles().readTextLines(fileName, current) == IoCondition::none;
  std::vector<std::string> merged;
  // The merge runs even without readable lines, and what it made is written whatever it returns;
  // the result only decides the mark. When it accepts nullptr the marks stay as they are, so a
  // file that exists but was never read is still copied first.
  if (merge(readable ? &current : nullptr, merged)) {
    if (readable) rememberKnown(fileName);
  } else {
    rememberDamaged(fileName);
  }
  return merged;
}

}  // namespace

FileOutcome saveDataFile(std::string_view baseAndExtension, const std::vector<std::string>& lines) {
  for (;;) {
    const DataFileName fileName = dataFileName(baseAndExtension);
    const IoCondition ioError = replaceDataFileOnce(fileName, lines);
    if (ioError == IoCondition::none) return {};
    if (auto given = outcomeAfterDiskError(fileName, FileAccess::writing, ioError)) return *given;
  }
}

FileOutcome changeDataFile(std::string_view baseAndExtension, const LineMerger& merge,
                           const FirstWrite& firstWrite) {
  const DataLockHold hold;
  // Without the lock the merge is never called. reservePrinterPuzzleNumber relies on this: its
  // lockTaken is set from inside the merge.
  if (!hold.taken()) return DataLockHold::givenUp();
  for (;;) {
    const DataFileName fileName = dataFileName(baseAndExtension);
    // Runs once per attempt, so a merge must stand being repeated. With a printer number of 7 in
    // the file, the first attempt reserves 7 and leaves 8 in memory; if the write fails and the
    // file still holds 7, the repeat reads 7 again and reserves the same number.
    const std::vector<std::string> merged = mergedLines(fileName, merge);
    WriteAttempt attempt = firstWrite ? firstWrite() : WriteAttempt{};
    // The data file is replaced only after the first write succeeded, so it never depends on
    // something that is not on disk. If the first write failed, attempt keeps that file's name,
    // and the question to the user is about the right file.
    if (attempt.ioError == IoCondition::none)
      attempt = {replaceDataFileOnce(fileName, merged), fileName};
    if (attempt.ioError == IoCondition::none) return {};
    if (auto given =
            outcomeAfterDiskError(attempt.fileName, FileAccess::writing, attempt.ioError)) {
      return *given;
    }
  }
}

IoCondition writeNewDataFile(std::string_view fileName, const std::vector<std::string>& lines) {
  return platform::installedFiles().writeTextLines(freeBackupNameOf(fileName), lines);
}
