/*
 * Shows the configuration menu and hands control to the dialog of the number chosen. Opening the
 * menu is kept apart from running it, so that a dialog that has closed every level can draw them
 * again and return into the loop still running here.
 */
#include "config/configuration_menu.h"

#include <array>

#include "config/defaults_beep.h"
#include "config/dialog_support.h"
#include "config/file_options.h"
#include "config/layout_settings.h"
#include "config/printer_settings.h"
#include "config/screen_colours.h"
#include "screen/menu.h"
#include "screen/windows.h"

void (*openMainScreen)() = [] {};

void openConfigurationMenu() {
  openWindow({20, 9, 71, 22, 2, " ADJUST MAZELOGRAF CONFIGURATION ", " Select a number "});
  writeMenuLines(4, {"1. Select MAZELOGRAF puzzle layout.",
                     "2. Adjust MAZELOGRAF printer configuration.", "3. MAZELOGRAF file options.",
                     "4. Screen colors.", "5. Setting all values DEFAULT.", "6. Sound on/off."});
}

void runConfigurationMenu() {
  // The order must match the numbered lines written by openConfigurationMenu, as the position in
  // the array decides which dialog a number starts.
  static constexpr std::array<MenuAction, 6> choices = {runLayoutMenu,          runPrinterMenu,
                                                        runFileOptionsMenu,     chooseColours,
                                                        confirmResetToStandard, chooseBeep};
  openConfigurationMenu();
  runNumberedChoices(choices);
  closeWindow();
}

void reopenConfigurationLevels() {
  // The lower windows come first, so that the configuration menu ends on top of the stack.
  openMainScreen();
  openConfigurationMenu();
}
