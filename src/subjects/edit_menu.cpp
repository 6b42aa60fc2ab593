/*
 * Draws the edit menu and runs the operation behind the chosen digit. The menu texts and the
 * actions are two separate lists matched only by their order, so an entry added, removed or moved
 * in one needs the same change in the other.
 */
#include "subjects/edit_menu.h"

#include <array>

#include "screen/menu.h"
#include "screen/windows.h"
#include "subjects/maintenance.h"
#include "subjects/overview.h"
#include "subjects/picker.h"
#include "subjects/subject_screen.h"
#include "subjects/word_editor.h"

namespace {

void drawEditMenu() {
  openWindow({20, 7, 70, 20, 2, " MAZELOGRAF Edit Menu ", " Select a number. "});
  writeMenuLines(5, {"1. Add a new subject.", "2. Delete a subject.",
                     "3. Add words to an existing subject.", "4. Delete words from a subject.",
                     "5. View all subjects.", "6. Change subject name or description."});
}

// Subject 0 makes editWords open the picker first.
void editWordsOfChosenSubject(WordEditMode mode) { editWords(mode, 0); }

}  // namespace

void runEditMenu() {
  static constexpr std::array<MenuAction, 6> choices = {
      [] { addSubject(); },
      [] { deleteSubject(); },
      [] { editWordsOfChosenSubject(WordEditMode::addWords); },
      [] { editWordsOfChosenSubject(WordEditMode::deleteWords); },
      [] { showSubjectOverview(); },
      [] { changeSubject(); }};
  drawEditMenu();
  runNumberedChoices(choices);
  closeWindow();
}
