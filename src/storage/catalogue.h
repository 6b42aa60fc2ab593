#pragma once
// The subject catalogue: every subject's short name (also its word file's base name), its
// description and how many words its word file holds; stored in the file catalogueName + ".QZ".

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/fixed_string.h"
#include "storage/disk_error.h"

struct Subject {
  FixedString<8> name;
  FixedString<30> description;
  std::int16_t wordCount = 0;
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
// Replaces the catalogue file with SubjectCatalogue.
FileOutcome saveCatalogue();

// Reads the lines of a catalogue file into `count` and `table`; false, with both possibly
// half-changed, when the lines do not form a catalogue.
bool readCatalogueLines(const std::vector<std::string>& lines, std::int16_t& count,
                        SubjectTable& table);
// The lines of the catalogue file for SubjectCatalogue.
std::vector<std::string> catalogueLines();
