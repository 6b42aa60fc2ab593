#include "subjects/edit_menu.h"

#include "screen/keys.h"
#include "screen/windows.h"
#include "shell/settings.h"
#include "subjects/maintenance.h"
#include "subjects/overview.h"
#include "subjects/picker.h"
#include "subjects/subject_screen.h"
#include "subjects/word_editor.h"

namespace {

void drawEditMenu() {
  openSubjectWindow(20, 7, 70, 20, 2, " MAZELOGRAF Edit Menu ", " Select a number. ");
  writeAtCell(5, 2, "1. Add a new subject.");
  writeAtCell(5, 3, "2. Delete a subject.");
  writeAtCell(5, 4, "3. Add words to an existing subject.");
  writeAtCell(5, 5, "4. Delete words from a subject.");
  writeAtCell(5, 6, "5. View all subjects.");
  writeAtCell(5, 7, "6. Change subject name or description.");
}

void editWordsOfChosenSubject(WordEditMode mode) {
  chosenSubject = 0;
  editWords(mode, 0);
}

}  // namespace

void runEditMenu() {
  drawEditMenu();
  for (;;) {
    lastKey = ' ';
    while (!pollKey(lastKey)) {
    }
    switch (lastKey) {
      case '1':
        addSubject();
        break;
      case '2':
        deleteSubject();
        break;
      case '3':
        editWordsOfChosenSubject(WordEditMode::addWords);
        break;
      case '4':
        editWordsOfChosenSubject(WordEditMode::deleteWords);
        break;
      case '5':
        showSubjectOverview();
        break;
      case '6':
        changeSubject();
        break;
      case '0':
      case key::escape:
      case key::enter:
        closeWindow();
        return;
      default:
        beep(settings.beepOn);
    }
  }
}
