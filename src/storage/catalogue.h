#pragma once
// The subject catalogue: every subject's short name (also its word file's base name), its
// description and how many words its word file holds; stored in the file catalogueName + ".QZ".

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/alphabets.h"
#include "platform/text/fixed_string.h"
#include "storage/disk_error.h"

using SubjectNameText = FixedString<8>;

struct Subject {
  SubjectNameText name;
  FixedString<30> description;
  std::int16_t wordCount = 0;
  // What its words and description are written in; their bytes are of its text code.
  platform::AlphabetId alphabet = platform::latinAlphabet;
  friend bool operator==(const Subject&, const Subject&) = default;
};

inline constexpr int maxSubjectCount = 200;
inline constexpr int maxWordCount = 500;

// Entry 0 is the empty subject "Leeg", whose wordCount follows subjectCount after every load and
// save; subjects occupy entries 1 to subjectCount.
using SubjectTable = std::array<Subject, maxSubjectCount + 1>;
// A catalogue that holds the empty subject alone.
inline SubjectTable emptyCatalogue() {
  SubjectTable table{};
  table[0] = {"Leeg", "Leeg", 0};
  return table;
}

// Reads the catalogue file; a missing or unreadable file goes through the disk error dialog, and
// after a skip the catalogue is as it was.
FileOutcome loadCatalogue();

// For a change under the data directory's lock: takes the catalogue as it is on disk now (a
// missing or damaged file leaves the one in memory, and a damaged one is kept as a copy before
// it is replaced). The loaded subject finds its place again by name (0 when it is gone).
void reloadCatalogue();
// Reads the catalogue again when its file changed on disk since this run last read or wrote it:
// another run added, deleted or renamed a subject.
void reloadCatalogueIfChanged();
// Under the data directory's lock: reloads the catalogue, lets `change` change it in memory, and
// saves it. `change` may run more than once (after a failed save that the user repeats), each
// time on the catalogue read afresh, so it works by subject names.
FileOutcome changeCatalogue(const std::function<void()>& change);

// The subject of that name; 0 when none has it.
std::int16_t subjectNamed(std::string_view name);
// The alphabet of the subject of that name in the catalogue on disk, read in the alphabet file
// beside it; none when that catalogue does not list the name or cannot be read.
std::optional<platform::AlphabetId> alphabetListedOnDisk(std::string_view name);
// Where a subject of that name belongs in the name order.
std::int16_t placeOfNewName(std::string_view name);
// Gives the subject of that name the word count, or puts the subject in where its name belongs;
// false when the catalogue has no room for it.
bool putSubject(const Subject& subject);
void removeSubjectNamed(std::string_view name);
// A catalogue of the one subject, for a backup of what did not fit.
std::vector<std::string> catalogueLinesOf(const Subject& subject);
// The catalogue's file name in the data directory, with its extension.
std::string catalogueFile();

// A subject's alphabet as the alphabet file (alphabet_file.h) records it.
struct AlphabetEntry {
  SubjectNameText name;
  platform::AlphabetId alphabet = platform::latinAlphabet;
  friend bool operator==(const AlphabetEntry&, const AlphabetEntry&) = default;
};
using AlphabetEntries = std::vector<AlphabetEntry>;

// Reads every complete entry of a catalogue file, up to 200, into `count` and `table` (whatever
// number its count line holds), each subject with its alphabet from `alphabets` and its
// description read in it; linesLeftOver tells of lines that a save would not write back as they
// are (a last entry cut short, entries past the 200th, a description that is no text of its
// alphabet). False, with both possibly half-changed, when the lines do not form a catalogue.
bool readCatalogueLines(const std::vector<std::string>& lines, std::int16_t& count,
                        SubjectTable& table, bool& linesLeftOver,
                        const AlphabetEntries& alphabets = {});
// The lines of the catalogue file for SubjectCatalogue.
std::vector<std::string> catalogueLines();
