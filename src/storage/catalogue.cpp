#include "storage/catalogue.h"

#include "settings/settings.h"
#include "storage/file_operation.h"
#include "storage/storage_state.h"
#include "storage/text_format.h"

namespace {

std::string catalogueFileName() { return settings.catalogueName + ".QZ"; }

bool readSubject(LineCursor& cursor, Subject& subject) {
  std::string name;
  std::string description;
  std::int16_t wordCount = 0;
  if (!takeTextLine(cursor, name) || !takeTextLine(cursor, description) ||
      !takeNumberLine(cursor, wordCount)) {
    return false;
  }
  subject.name = name;
  subject.description = description;
  if (leavesDirectory(subject.name) || wordCount < 0 || wordCount > maxWordCount) return false;
  subject.wordCount = wordCount;
  return true;
}

}  // namespace

bool readCatalogueLines(const std::vector<std::string>& lines, std::int16_t& count,
                        SubjectTable& table) {
  LineCursor cursor{lines};
  std::int16_t fileCount = 0;
  if (!takeNumberLine(cursor, fileCount)) return false;
  if (fileCount < 0 || fileCount > maxSubjectCount) return false;
  for (int i = 1; i <= fileCount; ++i) {
    if (!readSubject(cursor, table[i])) return false;
  }
  count = fileCount;
  table[0].wordCount = fileCount;
  return true;
}

std::vector<std::string> catalogueLines() {
  std::vector<std::string> lines{numberLine(storageState.subjectCount)};
  for (int i = 1; i <= storageState.subjectCount; ++i) {
    const Subject& subject = storageState.SubjectCatalogue[i];
    lines.push_back(subject.name.str());
    lines.push_back(subject.description.str());
    lines.push_back(numberLine(subject.wordCount));
  }
  return lines;
}

FileOutcome loadCatalogue() {
  return loadDataFile(catalogueFileName(), [](const std::vector<std::string>& lines) {
    std::int16_t count = storageState.subjectCount;
    SubjectTable table = storageState.SubjectCatalogue;
    if (!readCatalogueLines(lines, count, table)) return false;
    storageState.subjectCount = count;
    storageState.SubjectCatalogue = table;
    return true;
  });
}

FileOutcome saveCatalogue() {
  const FileOutcome outcome = saveDataFile(catalogueFileName(), catalogueLines());
  if (!outcome.fileSkipped) storageState.SubjectCatalogue[0].wordCount = storageState.subjectCount;
  return outcome;
}
