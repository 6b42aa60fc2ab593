#include "subjects/picker.h"

#include <optional>
#include <string>

#include "platform/screen/presentation.h"
#include "platform/screen/program_end.h"
#include "platform/screen/text_screen.h"
#include "platform/text/letters.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/loaded_words.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "subjects/subject_screen.h"

namespace {

constexpr int subjectsPerPage = 26;
constexpr int rowsPerColumn = 13;
constexpr int descriptionWidth = 26;

// The picker writes at screen positions; its region starts one column and one row in.
void writeAtScreen(int column, int row, std::string_view text) {
  platform::writeAt(column - 1, row - 1, text);
}

void drawPickerFrame() {
  openWindow({2, 2, platform::screenColumnCount, platform::screenRowCount - 1, 2,
              " SELECT A SUBJECT ",
              " Make a selection by entering a letter (A-Z)       Pagenr : "});
  drawFrame(3, 5, 7, 21, 1, "-", " ");
  drawFrame(8, 5, 39, 21, 1, "Subject description", " ");
  drawFrame(41, 5, 45, 21, 1, "-", " ");
  drawFrame(46, 5, 77, 21, 1, "Subject description", " ");
  // Must come before the first writeAtScreen, whose subtraction of 1 matches the origin 2, 2 set
  // here.
  platform::setRegion(2, 2, platform::screenColumnCount - 1, platform::screenRowCount - 1);
  useTextForeground();
  for (int r = 1; r <= rowsPerColumn; ++r) {
    // Character 64 + 1 is A and 77 + 1 is N, so the left column runs A to M and the right one N to
    // Z.
    writeAtScreen(5, r + 7, std::string(1, static_cast<char>(64 + r)));
    writeAtScreen(43, r + 7, std::string(1, static_cast<char>(77 + r)));
  }
}

void drawPickerEntry(int column, int row, int position, int markedSubject) {
  platform::gotoXY(column - 1, row - 1);
  if (position == markedSubject) {
    useMarkedForeground();
    platform::writeText("*");
  } else {
    platform::writeText(" ");
  }
  useTextForeground();
  if (position > storageState.subjectCount) {
    platform::writeText(fittedText("", descriptionWidth));
    return;
  }
  const Subject& subject = storageState.SubjectCatalogue[position];
  writeFittedText(subject.description, descriptionWidth, subject.alphabet);
}

void drawPickerPage(int page, int markedSubject) {
  for (int r = 1; r <= rowsPerColumn; ++r) {
    // On page 2 the first row holds subject 27 on the left and 40 on the right.
    const int p = subjectsPerPage * (page - 1) + r;
    drawPickerEntry(10, r + 7, p, markedSubject);
    drawPickerEntry(48, r + 7, p + rowsPerColumn, markedSubject);
  }
  writeAtScreen(72, 23, std::to_string(page));
}

// Enter takes the loaded subject only while its page is shown: subject 30 belongs to page 2, as 26
// < 30 <= 52.
bool loadedSubjectIsOnPage(int page) {
  return storageState.loadedSubject != 0 &&
         subjectsPerPage * (page - 1) < storageState.loadedSubject &&
         storageState.loadedSubject <= subjectsPerPage * page;
}

char readPickerKey() {
  platform::gotoXY(50, 22);
  return upperCaseOf(waitKey());
}

// Reads keys until the user chooses a subject (the result) or leaves (-1).
std::int16_t choosePosition(int markedSubject) {
  // Rounds up: subject 26 opens page 1, subject 27 opens (27 + 25) / 26 = 2.
  int page = markedSubject == 0 ? 1 : (markedSubject + subjectsPerPage - 1) / subjectsPerPage;
  for (;;) {
    drawPickerPage(page, markedSubject);
    const char key = readPickerKey();
    if (key == key::escape || key == '0') return -1;
    if (key == key::enter) {
      // On another page Enter does nothing, without a beep.
      if (loadedSubjectIsOnPage(page)) return storageState.loadedSubject;
    } else if (key == '+') {
      if (subjectsPerPage * page < storageState.subjectCount)
        ++page;
      else
        beep(settings.beepOn);
    } else if (key == '-') {
      if (page > 1)
        --page;
      else
        beep(settings.beepOn);
    } else if (key >= 'A' && key <= 'Z') {
      // C on page 2 gives 26 + 3 = 29.
      const int position = subjectsPerPage * (page - 1) + (key - 'A' + 1);
      if (position <= storageState.subjectCount &&
          !storageState.SubjectCatalogue[position].name.empty()) {
        return static_cast<std::int16_t>(position);
      }
      beep(settings.beepOn);
    } else {
      beep(settings.beepOn);
    }
  }
}

}  // namespace

namespace {

// A skipped load leaves no subject chosen and none loaded.
std::int16_t loadChosenWords(std::int16_t chosenSubject) {
  if (!loadWordFile(chosenSubject).fileSkipped) return chosenSubject;
  forgetLoadedWords();
  return -1;
}

// The list is the catalogue as it is on disk now, which another run may have changed, with a
// subject added in letters this terminal cannot show.
std::int16_t runPicker(bool loadWords) {
  reloadCatalogueIfChanged();
  refuseLettersNotShown();
  if (storageState.subjectCount < 1) return 0;
  drawPickerFrame();
  std::int16_t chosenSubject = choosePosition(storageState.loadedSubject);
  if (chosenSubject > 0 && loadWords) chosenSubject = loadChosenWords(chosenSubject);
  closeWindow();
  return chosenSubject;
}

}  // namespace

// A subject whose letters the terminal cannot show would put them out of place in every frame
// they are drawn in: the run ends with the message, as for any other fault of its environment.
void refuseLettersNotShown() {
  for (int i = 1; i <= storageState.subjectCount; ++i) {
    const platform::AlphabetId alphabet = storageState.SubjectCatalogue[i].alphabet;
    if (const std::optional<std::string> fault = platform::lettersFault(alphabet)) {
      platform::endProgram(2, "mazelograf: " + *fault);
    }
  }
}

std::int16_t pickSubject() { return runPicker(true); }

// The loaded subject stays as it was, so the result may differ from storageState.loadedSubject.
std::int16_t selectSubject() { return runPicker(false); }
