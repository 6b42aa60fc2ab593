#include "storage/catalogue.h"

#include <algorithm>

#include "platform/files/data_files.h"
#include "settings/settings.h"
#include "storage/alphabet_file.h"
#include "storage/data_lock.h"
#include "storage/file_operation.h"
#include "storage/storage_state.h"
#include "storage/stored_text.h"
#include "storage/text_format.h"

namespace {

std::string catalogueFileName() { return settings.catalogueName + ".QZ"; }

enum class EntryRead { taken, endOfFile, damaged };

// An entry cut short by the end of the file is no entry; one whose lines are there but wrong
// makes the file a damaged one. A description that is no text of the subject's alphabet is taken
// as far as it is one and sets descriptionDamaged.
EntryRead readSubject(LineCursor& cursor, const AlphabetEntries& alphabets, Subject& subject,
                      bool& descriptionDamaged) {
  std::string name;
  std::string description;
  std::int16_t wordCount = 0;
  if (!takeTextLine(cursor, name) || !takeTextLine(cursor, description)) {
    return EntryRead::endOfFile;
  }
  if (onlyBlankLinesLeft(cursor)) return EntryRead::endOfFile;
  if (!takeNumberLine(cursor, wordCount)) return EntryRead::damaged;
  subject.name = name;
  subject.alphabet = alphabetNamed(alphabets, subject.name);
  subject.description = descriptionOfStored(subject.alphabet, description, descriptionDamaged);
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
                        SubjectTable& table, bool& linesLeftOver,
                        const AlphabetEntries& alphabets) {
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
    const EntryRead entry = readSubject(cursor, alphabets, table[read + 1], linesLeftOver);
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
    lines.push_back(storedText(subject.alphabet, subject.description.view()));
    lines.push_back(numberLine(subject.wordCount));
  }
  return lines;
}

namespace {

// Takes the lines into the catalogue in memory; false, changing nothing, when they do not form a
// catalogue.
bool takeCatalogue(const std::vector<std::string>& lines, const AlphabetEntries& alphabets,
                   bool& linesLeftOver) {
  std::int16_t count = storageState.subjectCount;
  SubjectTable table = storageState.SubjectCatalogue;
  if (!readCatalogueLines(lines, count, table, linesLeftOver, alphabets)) return false;
  storageState.subjectCount = count;
  storageState.SubjectCatalogue = table;
  return true;
}

// Takes the catalogue as it is on disk now, if it can be read and understood; the loaded subject
// finds its place again by name, with the count of the words in memory. False when the file was
// there but not taken whole.
bool takeCurrentCatalogue(const std::vector<std::string>* current,
                          const AlphabetEntries& alphabets) {
  if (current == nullptr) return true;
  const std::int16_t loaded = storageState.loadedSubject;
  const Subject loadedOne = loaded > 0 ? storageState.SubjectCatalogue[loaded] : Subject{};
  bool linesLeftOver = false;
  if (!takeCatalogue(*current, alphabets, linesLeftOver)) return false;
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

// The entries on disk of subjects that the catalogue on disk lists (`listed`) and the catalogue
// in memory no longer holds: until the catalogue without them is on disk they must stay.
AlphabetEntries entriesStillListed(const AlphabetEntries& onDisk,
                                   const std::vector<SubjectNameText>& listed) {
  AlphabetEntries kept;
  for (const AlphabetEntry& entry : onDisk) {
    if (std::ranges::find(listed, entry.name) != listed.end() &&
        subjectNamed(entry.name.view()) == 0)
      kept.push_back(entry);
  }
  return kept;
}

std::vector<SubjectNameText> namesOfCatalogue() {
  std::vector<SubjectNameText> names;
  for (int i = 1; i <= storageState.subjectCount; ++i)
    names.push_back(storageState.SubjectCatalogue[i].name);
  return names;
}

}  // namespace

namespace {

// Another run writes the alphabets before the catalogue and takes entries out only after it, so
// the catalogue read between two reads of the alphabets that agree is one they were written for;
// when they differ, the reading is repeated (a few times at most: a run that changes them all
// the time is left to the next reading).
constexpr int readingsAtMost = 3;

}  // namespace

// A file with lines the next save would drop is kept whole before it is replaced. The alphabets
// come first, as the descriptions are read in them; without them the catalogue is not read.
FileOutcome loadCatalogue() {
  FileOutcome outcome;
  bool linesLeftOver = false;
  AlphabetEntries alphabets;
  for (int reading = 1; reading <= readingsAtMost; ++reading) {
    if (const FileOutcome read = loadAlphabets(alphabets); read.fileSkipped) return read;
    linesLeftOver = false;
    outcome = loadDataFile(catalogueFileName(), [&](const std::vector<std::string>& lines) {
      return takeCatalogue(lines, alphabets, linesLeftOver);
    });
    if (outcome.fileSkipped || alphabetsOnDisk() == alphabets) break;
  }
  if (!outcome.fileSkipped && linesLeftOver) keepBeforeFirstReplacement(catalogueFileName());
  if (!outcome.fileSkipped) noteCatalogueRead();
  return outcome;
}

void reloadCatalogue() {
  bool understood = true;
  for (int reading = 1; reading <= readingsAtMost; ++reading) {
    const AlphabetEntries alphabets = alphabetsOnDisk();
    std::vector<std::string> lines;
    const bool readable =
        platform::installedFiles().readTextLines(dataFileName(catalogueFileName()), lines) ==
        platform::IoCondition::none;
    understood = takeCurrentCatalogue(readable ? &lines : nullptr, alphabets);
    if (alphabetsOnDisk() == alphabets) break;
  }
  if (!understood) keepBeforeFirstReplacement(catalogueFileName());
  noteCatalogueRead();
}

void reloadCatalogueIfChanged() {
  if (catalogueStampNow() != storageState.catalogueStamp) reloadCatalogue();
}

// The alphabets go to disk before the catalogue that needs them, with the entries of the subjects
// the catalogue on disk still lists; once the catalogue is written those go too, and the file
// with the last entry. At every moment the catalogue on disk finds its subjects' alphabets.
FileOutcome changeCatalogue(const std::function<void()>& change) {
  const DataLockHold hold;
  if (!hold.taken()) return DataLockHold::givenUp();
  AlphabetEntries stillListed;
  const FileOutcome outcome = changeDataFile(
      catalogueFileName(),
      [&](const std::vector<std::string>* current, std::vector<std::string>& merged) {
        const AlphabetEntries onDisk = alphabetsOnDisk();
        const bool understood = takeCurrentCatalogue(current, onDisk);
        const std::vector<SubjectNameText> listed = namesOfCatalogue();
        change();
        stillListed = entriesStillListed(onDisk, listed);
        merged = catalogueLines();
        return understood;
      },
      [&stillListed] {
        AlphabetEntries entries = alphabetsOfCatalogue();
        entries.insert(entries.end(), stillListed.begin(), stillListed.end());
        return writeAlphabets(entries);
      });
  if (!outcome.fileSkipped) {
    storageState.SubjectCatalogue[0].wordCount = storageState.subjectCount;
    // A failure here leaves entries that are passed over, for the next change to take out.
    writeAlphabets(alphabetsOfCatalogue());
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

std::optional<platform::AlphabetId> alphabetListedOnDisk(std::string_view name) {
  std::vector<std::string> lines;
  if (platform::installedFiles().readTextLines(dataFileName(catalogueFileName()), lines) !=
      platform::IoCondition::none) {
    return std::nullopt;
  }
  std::int16_t count = 0;
  SubjectTable table = emptyCatalogue();
  bool linesLeftOver = false;
  if (!readCatalogueLines(lines, count, table, linesLeftOver, alphabetsOnDisk()))
    return std::nullopt;
  const SubjectNameText wanted(name);
  for (int i = 1; i <= count; ++i) {
    if (table[i].name == wanted) return table[i].alphabet;
  }
  return std::nullopt;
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
  return {numberLine(1), subject.name.str(),
          storedText(subject.alphabet, subject.description.view()), numberLine(subject.wordCount)};
}

std::string catalogueFile() { return catalogueFileName(); }
