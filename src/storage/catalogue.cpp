#include "storage/catalogue.h"

#include "platform/files/data_files.h"
#include "settings/settings.h"
#include "storage/disk_error.h"
#include "storage/file_operation.h"
#include "storage/text_format.h"
#include "storage/word_file.h"

SubjectTable SubjectCatalogue;
std::int16_t subjectCount = 0;

namespace {

std::string catalogueFileName() { return settings.catalogueName + ".QZ"; }

enum class EntryRead { taken, endOfFile, damaged };

// An entry cut short by the end of the file is no entry; one whose lines are there but wrong
// makes the file a damaged one.
EntryRead readSubject(LineCursor& cursor, Subject& subject) {
  std::string name;
  std::string description;
  std::int16_t wordCount = 0;
  if (!takeTextLine(cursor, name) || !takeTextLine(cursor, description)) {
    return EntryRead::endOfFile;
  }
  if (onlyBlankLinesLeft(cursor)) return EntryRead::endOfFile;
  if (!takeNumberLine(cursor, wordCount)) return EntryRead::damaged;
  subject.name = name;
  subject.description = description;
  if (leavesDirectory(subject.name) || wordCount < 0 || wordCount > maxWordCount) {
    return EntryRead::damaged;
  }
  subject.wordCount = wordCount;
  return EntryRead::taken;
}

}  // namespace

// The count line must hold a number, but the entries themselves say how many there are: a count
// that is too low would drop the last subjects at the next save.
bool readCatalogueLines(const std::vector<std::string>& lines, std::int16_t& count,
                        SubjectTable& table, bool& linesLeftOver) {
  LineCursor cursor{lines};
  std::int16_t fileCount = 0;
  if (!takeNumberLine(cursor, fileCount)) return false;
  int read = 0;
  linesLeftOver = false;
  while (!onlyBlankLinesLeft(cursor)) {
    if (read == maxSubjectCount) {
      linesLeftOver = true;
      break;
    }
    const EntryRead entry = readSubject(cursor, table[read + 1]);
    if (entry == EntryRead::damaged) return false;
    if (entry == EntryRead::endOfFile) {
      linesLeftOver = true;
      break;
    }
    ++read;
  }
  count = static_cast<std::int16_t>(read);
  table[0].wordCount = count;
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

namespace {

// Takes the lines into the catalogue in memory; false, changing nothing, when they do not form a
// catalogue.
bool takeCatalogue(const std::vector<std::string>& lines, bool& linesLeftOver) {
  std::int16_t count = subjectCount;
  SubjectTable table = SubjectCatalogue;
  if (!readCatalogueLines(lines, count, table, linesLeftOver)) return false;
  subjectCount = count;
  SubjectCatalogue = table;
  return true;
}

}  // namespace

// A file with lines the next save would drop is kept whole before it is replaced.
void loadCatalogue() {
  bool linesLeftOver = false;
  loadDataFile(catalogueFileName(), [&linesLeftOver](const std::vector<std::string>& lines) {
    return takeCatalogue(lines, linesLeftOver);
  });
  if (!fileSkipped && linesLeftOver) keepBeforeFirstReplacement(catalogueFileName());
}

namespace {

// Takes the catalogue as it is on disk now, if it can be read and understood; the loaded subject
// finds its place again by name. False when the file was there but not understood.
bool takeCurrentCatalogue(const std::vector<std::string>* current) {
  if (current == nullptr) return true;
  const SubjectNameText loadedName =
      loadedSubject > 0 ? SubjectCatalogue[loadedSubject].name : SubjectNameText{};
  bool linesLeftOver = false;
  if (!takeCatalogue(*current, linesLeftOver)) return false;
  loadedSubject = loadedName.empty() ? 0 : subjectNamed(loadedName);
  return !linesLeftOver;
}

}  // namespace

void reloadCatalogue() {
  std::vector<std::string> lines;
  const bool readable =
      platform::installedFiles().readTextLines(dataFileName(catalogueFileName()), lines) ==
      platform::IoCondition::none;
  if (!takeCurrentCatalogue(readable ? &lines : nullptr)) {
    keepBeforeFirstReplacement(catalogueFileName());
  }
}

void changeCatalogue(const std::function<void()>& change) {
  changeDataFile(catalogueFileName(),
                 [&](const std::vector<std::string>* current, std::vector<std::string>& merged) {
                   const bool understood = takeCurrentCatalogue(current);
                   change();
                   merged = catalogueLines();
                   return understood;
                 });
  if (!fileSkipped) SubjectCatalogue[0].wordCount = subjectCount;
}

std::int16_t subjectNamed(std::string_view name) {
  const SubjectNameText wanted(name);
  for (int i = 1; i <= subjectCount; ++i) {
    if (SubjectCatalogue[i].name == wanted) return static_cast<std::int16_t>(i);
  }
  return 0;
}

// After the last name that is smaller, so that a catalogue out of order keeps its order too.
std::int16_t placeOfNewName(std::string_view name) {
  const SubjectNameText wanted(name);
  int position = 1;
  for (int i = 1; i <= subjectCount; ++i) {
    if (SubjectCatalogue[i].name < wanted) position = i + 1;
  }
  return static_cast<std::int16_t>(position);
}

bool putSubject(const Subject& subject) {
  if (const std::int16_t held = subjectNamed(subject.name.view()); held != 0) {
    SubjectCatalogue[held].wordCount = subject.wordCount;
    return true;
  }
  if (subjectCount >= maxSubjectCount) return false;
  const std::int16_t position = placeOfNewName(subject.name.view());
  for (int i = subjectCount; i >= position; --i) SubjectCatalogue[i + 1] = SubjectCatalogue[i];
  SubjectCatalogue[position] = subject;
  ++subjectCount;
  if (loadedSubject >= position) ++loadedSubject;
  return true;
}

void removeSubjectNamed(std::string_view name) {
  const std::int16_t position = subjectNamed(name);
  if (position == 0) return;
  for (int i = position; i < subjectCount; ++i) SubjectCatalogue[i] = SubjectCatalogue[i + 1];
  SubjectCatalogue[subjectCount] = Subject{};
  --subjectCount;
  if (loadedSubject == position) loadedSubject = 0;
  if (loadedSubject > position) --loadedSubject;
}

std::vector<std::string> catalogueLinesOf(const Subject& subject) {
  return {numberLine(1), subject.name.str(), subject.description.str(),
          numberLine(subject.wordCount)};
}

std::string catalogueFile() { return catalogueFileName(); }

void saveCatalogue() {
  saveDataFile(catalogueFileName(), catalogueLines());
  if (!fileSkipped) SubjectCatalogue[0].wordCount = subjectCount;
}
