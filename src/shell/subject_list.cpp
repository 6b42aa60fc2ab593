// --list: the catalogue as a table, a line for each subject; one of another alphabet than latin
// has its alphabet's code after its description, so latin lines stay as they always were.

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/text/alphabets.h"
#include "settings/settings.h"
#include "shell/batch_common.h"
#include "shell/batch_run.h"
#include "storage/catalogue.h"
#include "storage/file_operation.h"
#include "storage/storage_state.h"

namespace {

// Text longer than the width is returned whole, here and in rightAligned, so a long entry pushes
// its line out instead of being cut.
std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// The description comes in UTF-8, the rest in code page 437.
void printListLine(const std::string& position, const std::string& name, const std::string& words,
                   const std::string& description, std::size_t positionWidth) {
  const std::string line = rightAligned(position, positionWidth) + "  " + padded(name, 8) + "  " +
                           rightAligned(words, 5) + "  ";
  std::puts((shown(line) + description).c_str());
}

std::string describedInItsAlphabet(const Subject& subject) {
  if (subject.alphabet == platform::latinAlphabet) return shown(subject.description.view());
  return platform::textToUtf8(subject.alphabet, subject.description.view()) + " (" +
         std::string(platform::alphabetOf(subject.alphabet).code) + ")";
}

}  // namespace

int listSubjects() {
  startWithoutTerminal();
  if (noCatalogueYet()) {
    std::puts(("No subjects yet: there is no catalogue " +
               describeFile(dataFileName(settings.catalogueName + ".QZ")))
                  .c_str());
    return standardOutputWritten() ? 0 : 1;
  }
  if (loadCatalogue().fileSkipped) return 1;
  const std::size_t positionWidth =
      std::max<std::size_t>(2, std::to_string(storageState.subjectCount).size());
  printListLine("Nr", "Name", "Words", "Description", positionWidth);
  for (int i = 1; i <= storageState.subjectCount; ++i) {
    const Subject& entry = storageState.SubjectCatalogue[i];
    printListLine(std::to_string(i), entry.name.str(), std::to_string(entry.wordCount),
                  describedInItsAlphabet(entry), positionWidth);
  }
  return standardOutputWritten() ? 0 : 1;
}
