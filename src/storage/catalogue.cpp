#include "storage/catalogue.h"

#include "settings/settings.h"
#include "storage/disk_error.h"
#include "storage/file_operation.h"
#include "storage/text_format.h"

SubjectTable SubjectCatalogue;
std::int16_t subjectCount = 0;

namespace {

constexpr int linesPerSubject = 3;

std::string catalogueFileName() { return settings.catalogueName + ".QZ"; }

bool readSubject(const std::vector<std::string>& lines, std::size_t first, Subject& subject) {
  subject.name = lines[first];
  subject.description = lines[first + 1];
  std::int16_t wordCount = 0;
  if (leavesDirectory(subject.name) || !readNumberLine(lines[first + 2], wordCount)) return false;
  if (wordCount < 0 || wordCount > maxWordCount) return false;
  subject.wordCount = wordCount;
  return true;
}

}  // namespace

bool readCatalogueLines(const std::vector<std::string>& lines, std::int16_t& count,
                        SubjectTable& table) {
  std::int16_t fileCount = 0;
  if (lines.empty() || !readNumberLine(lines[0], fileCount)) return false;
  if (fileCount < 0 || fileCount > maxSubjectCount) return false;
  if (lines.size() < 1 + static_cast<std::size_t>(fileCount) * linesPerSubject) return false;
  for (int i = 1; i <= fileCount; ++i) {
    if (!readSubject(lines, 1 + (i - 1) * linesPerSubject, table[i])) return false;
  }
  count = fileCount;
  table[0].wordCount = fileCount;
  return true;
}

std::vector<std::string> catalogueLines() {
  std::vector<std::string> lines{numberLine(subjectCount)};
  for (int i = 1; i <= subjectCount; ++i) {
    const Subject& subject = SubjectCatalogue[i];
    lines.push_back(subject.name.str());
    lines.push_back(subject.description.str());
    lines.push_back(numberLine(subject.wordCount));
  }
  return lines;
}

void loadCatalogue() {
  loadDataFile(catalogueFileName(), [](const std::vector<std::string>& lines) {
    std::int16_t count = subjectCount;
    SubjectTable table = SubjectCatalogue;
    if (!readCatalogueLines(lines, count, table)) return false;
    subjectCount = count;
    SubjectCatalogue = table;
    return true;
  });
}

void saveCatalogue() {
  saveDataFile(catalogueFileName(), catalogueLines());
  if (!fileSkipped) SubjectCatalogue[0].wordCount = subjectCount;
}
