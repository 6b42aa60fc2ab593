#include "storage/alphabet_file.h"

#include <algorithm>

#include "platform/files/data_files.h"
#include "settings/settings.h"
#include "storage/disk_error.h"
#include "storage/storage_state.h"

namespace {

bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == line.npos; }

// The names are the catalogue's, code page 437 bytes like a latin subject's text.
std::string nameLine(const SubjectNameText& name) {
  return platform::textToUtf8(platform::latinAlphabet, name.view());
}

}  // namespace

std::string alphabetFile() { return settings.catalogueName + ".ABC"; }

// The program never writes a file without entries (it removes it) nor two entries of one name,
// so either is a change by hand; of two entries the first counts.
AlphabetEntries readAlphabetLines(const std::vector<std::string>& lines, bool& damaged) {
  AlphabetEntries entries;
  std::size_t end = lines.size();
  while (end > 0 && isBlankLine(lines[end - 1])) --end;
  if (end % 2 != 0 || end == 0) damaged = true;
  for (std::size_t i = 0; i + 1 < end; i += 2) {
    const std::optional<std::string> name = platform::utf8ToText(platform::latinAlphabet, lines[i]);
    const std::optional<platform::AlphabetId> alphabet = platform::alphabetCoded(lines[i + 1]);
    if (!name || name->empty() || !alphabet || *alphabet == platform::latinAlphabet ||
        std::ranges::find(entries, SubjectNameText(*name), &AlphabetEntry::name) != entries.end()) {
      damaged = true;
      continue;
    }
    entries.push_back({*name, *alphabet});
  }
  return entries;
}

std::vector<std::string> alphabetLines(AlphabetEntries entries) {
  std::ranges::stable_sort(entries, {}, &AlphabetEntry::name);
  std::vector<std::string> lines;
  for (const AlphabetEntry& entry : entries) {
    lines.push_back(nameLine(entry.name));
    lines.emplace_back(platform::alphabetOf(entry.alphabet).code);
  }
  return lines;
}

platform::AlphabetId alphabetNamed(const AlphabetEntries& entries, const SubjectNameText& name) {
  const auto found = std::ranges::find(entries, name, &AlphabetEntry::name);
  return found == entries.end() ? platform::latinAlphabet : found->alphabet;
}

AlphabetEntries alphabetsOfCatalogue() {
  AlphabetEntries entries;
  for (int i = 1; i <= storageState.subjectCount; ++i) {
    const Subject& subject = storageState.SubjectCatalogue[i];
    if (subject.alphabet != platform::latinAlphabet)
      entries.push_back({subject.name, subject.alphabet});
  }
  return entries;
}

namespace {

// Asked first, so that a directory without the file sees no attempt to read it.
bool alphabetFileThere() {
  return platform::installedFiles().nameTaken(dataFileName(alphabetFile()));
}

}  // namespace

// Lines passed over are said as a file read in part: ENTER reads the file again (mended by hand,
// say), ESC goes on with the entries that were read.
FileOutcome loadAlphabets(AlphabetEntries& entries) {
  entries.clear();
  if (!alphabetFileThere()) return {};
  bool damaged = false;
  FileOutcome outcome;
  do {
    outcome = loadDataFileIfThere(alphabetFile(), [&](const std::vector<std::string>& lines) {
      damaged = false;
      entries = readAlphabetLines(lines, damaged);
      return true;
    });
  } while (!outcome.fileSkipped && damaged &&
           !answerDiskError(dataFileName(alphabetFile()), FileAccess::alphabetsInPart,
                            platform::IoCondition::invalidNumericFormat));
  if (!outcome.fileSkipped && damaged) keepBeforeFirstReplacement(alphabetFile());
  return outcome;
}

AlphabetEntries alphabetsOnDisk() {
  if (!alphabetFileThere()) return {};
  const DataFileName fileName = dataFileName(alphabetFile());
  std::vector<std::string> lines;
  const platform::IoCondition read = platform::installedFiles().readTextLines(fileName, lines);
  if (read == platform::IoCondition::fileNotFound) return {};
  if (read != platform::IoCondition::none) return alphabetsOfCatalogue();
  bool damaged = false;
  AlphabetEntries entries = readAlphabetLines(lines, damaged);
  if (damaged) keepBeforeFirstReplacement(alphabetFile());
  return entries;
}

WriteAttempt writeAlphabets(const AlphabetEntries& entries) {
  const DataFileName fileName = dataFileName(alphabetFile());
  const std::vector<std::string> wanted = alphabetLines(entries);
  if (!alphabetFileThere() && wanted.empty()) return {{}, fileName};
  std::vector<std::string> held;
  const platform::IoCondition read = platform::installedFiles().readTextLines(fileName, held);
  if (read == platform::IoCondition::fileNotFound && wanted.empty()) return {{}, fileName};
  if (read == platform::IoCondition::none && held == wanted) return {{}, fileName};
  if (wanted.empty()) return {removeDataFileOnce(fileName), fileName};
  return {replaceDataFileOnce(fileName, wanted), fileName};
}
