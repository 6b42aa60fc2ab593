/*
 * Runs the puzzle layout menu and the dialogs behind it, which move a star along drawn scales with
 * the cursor keys. The dialogs hand references to fields of the shared settings to one of two
 * editor loops, so a key press changes the setting itself and leaving with Esc undoes nothing.
 * Each dialog opens its window before the editor draws and closes it after the editor returns.
 */
#include "config/layout_settings.h"

#include <algorithm>
#include <array>

#include "config/dialog_support.h"
#include "platform/screen/text_screen.h"
#include "screen/keys.h"
#include "screen/menu.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/loaded_words.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

void runLayoutMenu() {
  // The actions stand in the order of the menu lines below, so the two lists must be changed
  // together.
  static constexpr std::array<MenuAction, 4> choices = {editScreenLayout, editPrinterLayout,
                                                        editMaxWordLength, editEmptyPercentage};
  openWindow({5, 5, 55, 16, 1, " MAZELOGRAF PUZZLE LAYOUT ", " Select a number (1-4)"});
  writeMenuLines(5, {"1. Set screen puzzle layout.", "2. Set printer puzzle layout.",
                     "3. Set maximum length of puzzle words.", "4. Set percentage empty cells."});
  runNumberedChoices(choices);
  closeWindow();
}

void editScreenLayout() {
  openWindow({1, 1, settings.screenWidth, platform::screenRowCount, 1,
              " CHANGE SCREEN PUZZLE LAYOUT ", " Use Crsr-up and Crsr-dn. ENTER = menu. "});
  const PuzzleSizeLimits& limits = puzzleSizeLimits;
  // Rows come before columns and maxima before minima; all limits are plain integers, so the
  // compiler would not notice a swap.
  editPuzzleSize(settings.screenRows, settings.screenColumns, limits.screenMaxRows,
                 limits.screenMaxColumns, limits.screenMinRows, limits.screenMinColumns,
                 standardSettings.screenRows, standardSettings.screenColumns);
  closeWindow();
}

void editPrinterLayout() {
  openWindow({1, 1, settings.screenWidth, platform::screenRowCount, 1,
              " CHANGE PRINTER PUZZLE LAYOUT ", " Use Crsr-up and Crsr-dn. ENTER = Menu. "});
  const PuzzleSizeLimits& limits = puzzleSizeLimits;
  editPuzzleSize(settings.printerRows, settings.printerColumns, limits.printerMaxRows,
                 limits.printerMaxColumns, limits.printerMinRows, limits.printerMinColumns,
                 standardSettings.printerRows, standardSettings.printerColumns);
  closeWindow();
}

static void openScaleWindow(std::string_view title) {
  openWindow(
      {1, 8, settings.screenWidth, 19, 1, title, " Use Crsr-left and Crsr-right. ENTER = Menu. "});
}

void editMaxWordLength() {
  openScaleWindow(" SET MAXIMUM LENGTH OF PUZZLE WORDS ");
  editScaleValue(settings.maxWordLength, settings.maxWordLengthLimit, settings.minWordLengthLimit,
                 standardSettings.maxWordLength);
  // A puzzle can never use a word longer than the longest one of the loaded subject.
  applyMaxWordLength();
  closeWindow();
}

void editEmptyPercentage() {
  openScaleWindow(" CHANGE PERCENTAGE EMPTY CELLS IN MAZELOGRAF");
  // The setting holds 100 minus the percentage the user sees and sets.
  std::int16_t& percentage = settings.emptyCellPercentage;
  // The setting is turned round in place, edited and turned back, so it holds the user's figure
  // while the editor runs. A stored 70 is edited as 30; one step right makes 31, and 69 is stored.
  percentage = static_cast<std::int16_t>(100 - percentage);
  // Turning the value round swaps the limits: the smallest stored value gives the largest one
  // shown. With stored limits of 40 and 90 the scale would run from 10 to 60.
  editScaleValue(percentage, 100 - settings.minEmptyCellPercentage,
                 100 - settings.maxEmptyCellPercentage, 100 - standardSettings.emptyCellPercentage);
  percentage = static_cast<std::int16_t>(100 - percentage);
  closeWindow();
}

static void step(std::int16_t& value, int by) { value = static_cast<std::int16_t>(value + by); }

// Works on the caller's variables directly. The standard sizes are taken over without a comparison
// with the limits, so they must lie within them; otherwise the scale shows no star.
void editPuzzleSize(std::int16_t& rows, std::int16_t& columns, int maxRows, int maxColumns,
                    int minRows, int minColumns, int standardRows, int standardColumns) {
  drawRowScale(rows, maxRows, minRows);
  drawColumnScale(columns, maxColumns, minColumns);
  for (;;) {
    const char pressed = waitKey();
    if (pressed == key::enter || pressed == key::escape) return;
    if (pressed == key::down || pressed == key::up) {
      if (pressed == key::down && rows < maxRows) step(rows, 1);
      if (pressed == key::up && rows > minRows) step(rows, -1);
      // The whole scale is drawn again, which removes the old star as well as setting the new one.
      // At a limit the value stays and no beep sounds.
      drawRowScale(rows, maxRows, minRows);
    } else if (pressed == key::right || pressed == key::left) {
      if (pressed == key::right && columns < maxColumns) step(columns, 1);
      if (pressed == key::left && columns > minColumns) step(columns, -1);
      drawColumnScale(columns, maxColumns, minColumns);
    } else if (pressed == key::f1) {
      columns = static_cast<std::int16_t>(standardColumns);
      rows = static_cast<std::int16_t>(standardRows);
      drawColumnScale(columns, maxColumns, minColumns);
      drawRowScale(rows, maxRows, minRows);
    } else {
      beep(settings.beepOn);
    }
  }
}

void editScaleValue(std::int16_t& value, int max, int min, int standard) {
  drawColumnScale(value, max, min);
  for (;;) {
    const char pressed = waitKey();
    if (pressed == key::enter || pressed == key::escape) return;
    if (pressed == key::right) {
      if (value < max) step(value, 1);
    } else if (pressed == key::left) {
      if (value > min) step(value, -1);
    } else if (pressed == key::f1) {
      value = static_cast<std::int16_t>(standard);
    } else {
      beep(settings.beepOn);
      // An unknown key changes nothing, so the redraw below the branches is skipped.
      continue;
    }
    drawColumnScale(value, max, min);
  }
}
