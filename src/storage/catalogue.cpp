#include "storage/catalogue.h"

#include "platform/files/data_files.h"
#include "settings/settings.h"
#include "storage/file_operation.h"
#include "storage/storage_state.h"
#include "storage/text_format.h"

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
  std::vector<std::string> lines{numberLine(storageState.subjectCount)};
  for (int i = 1; i <= storageState.subjectCount; ++i) {
    const Subject& subject = storageState.SubjectCatalogue[i];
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
  std::int16_t count = storageState.subjectCount;
  SubjectTable table = storageState.SubjectCatalogue;
  if (!readCatalogueLines(lines, count, table, linesLeftOver)) return false;
  storageState.subjectCount = count;
  storageState.SubjectCatalogue = table;
  return true;
}

// Takes the catalogue as it is on disk now, if it can be read and understood; the loaded subject
// finds its place again by name, with the count of the words in memory. False when the file was
// there but not taken whole.
bool takeCurrentCatalogue(const std::vector<std::string>* current) {
  if (current == nullptr) return true;
  const std::int16_t loaded = storageState.loadedSubject;
  const Subject loadedOne = loaded > 0 ? storageState.SubjectCatalogue[loaded] : Subject{};
  bool linesLeftOver = false;
  if (!takeCatalogue(*current, linesLeftOver)) return false;
  std::int16_t& position = storageState.loadedSubject;
  position = loadedOne.name.empty() ? 0 : subjectNamed(loadedOne.name.view());
  if (position > 0) storageState.SubjectCatalogue[position].wordCount = loadedOne.wordCount;
  return !linesLeftOver;
}

platform::FileStamp catalogueStampNow() {
  return platform::installedFiles().fileStamp(dataFileName(catalogueFileName()));
}

// What the run holds is the file as it is now.
void noteCatalogueRead() { storageState.catalogueStamp = catalogueStampNow(); }

}  // namespace

// A file with lines the next save would drop is kept whole before it is replaced.
FileOutcome loadCatalogue() {
  bool linesLeftOver = false;
  const FileOutcome outcome =
      loadDataFile(catalogueFileName(), [&linesLeftOver](const std::vector<std::string>& lines) {
        return takeCatalogue(lines, linesLeftOver);
      });
  if (!outcome.fileSkipped && linesLeftOver) keepBeforeFirstReplacement(catalogueFileName());
  if (!outcome.fileSkipped) noteCatalogueRead();
  return outcome;
}

void reloadCatalogue() {
  std::vector<std::string> lines;
  const bool readable =
      platform::installedFiles().readTextLines(dataFileName(catalogueFileName()), lines) ==
      platform::IoCondition::none;
  if (!takeCurrentCatalogue(readable ? &lines : nullptr)) {
    keepBeforeFirstReplacement(catalogueFileName());
  }
  noteCatalogueRead();
}

void reloadCatalogueIfChanged() {
  if (catalogueStampNow() != storageState.catalogueStamp) reloadCatalogue();
}

FileOutcome changeCatalogue(const std::function<void()>& change) {
  const FileOutcome outcome = changeDataFile(
      catalogueFileName(),
      [&change](const std::vector<std::string>* current, std::vector<std::string>& merged) {
        const bool understood = takeCurrentCatalogue(current);
        change();
        merged = catalogueLines();
        return understood;
      });
  if (!outcome.fileSkipped) {
    storageState.SubjectCatalogue[0].wordCount = storageState.subjectCount;
    noteCatalogueRead();
  }
  return outcome;
}

std::int16_t subjectNamed(std::string_view name) {
  const SubjectNameText wanted(name);
  for (int i = 1; i <= storageState.subjectCount; ++i) {
    if (storageState.SubjectCatalogue[i].name == wanted) return static_cast<std::int16_t>(i);
  }
  return 0;
}

// After the last name that is smaller, so that a catalogue out of order keeps its order too.
std::int16_t placeOfNewName(std::string_view name) {
  const SubjectNameText wanted(name);
  int position = 1;
  for (int i = 1; i <= storageState.subjectCount; ++i) {
    if (storageState.SubjectCatalogue[i].name < wanted) position = i + 1;
  }
  return static_cast<std::int16_t>(position);
}

bool putSubject(const Subject& subject) {
  SubjectTable& table = storageState.SubjectCatalogue;
  std::int16_t& count = storageState.subjectCount;
  std::int16_t& loaded = storageState.loadedSubject;
  if (const std::int16_t held = subjectNamed(subject.name.view()); held != 0) {
    table[held].wordCount = subject.wordCount;
    return true;
  }
  if (count >= maxSubjectCount) return false;
  const std::int16_t position = placeOfNewName(subject.name.view());
  for (int i = count; i >= position; --i) table[i + 1] = table[i];
  table[position] = subject;
  ++count;
  if (loaded >= position) ++loaded;
  return true;
}

void removeSubjectNamed(std::string_view name) {
  SubjectTable& table = storageState.SubjectCatalogue;
  std::int16_t& count = storageState.subjectCount;
  std::int16_t& loaded = storageState.loadedSubject;
  const std::int16_t position = subjectNamed(name);
  if (position == 0) return;
  for (int i = position; i < count; ++i) table[i] = table[i + 1];
  table[count] = Subject{};
  --count;
  if (loaded == position) loaded = 0;
  if (loaded > position) --loaded;
}

std::vector<std::string> catalogueLinesOf(const Subject& subject) {
  return {numberLine(1), subject.name.str(), subject.description.str(),
          numberLine(subject.wordCount)};
}

std::string catalogueFile() { return catalogueFileName(); }
