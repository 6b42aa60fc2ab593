#include "config/configuration_menu.h"

#include <array>

#include "config/defaults_beep.h"
#include "config/dialog_support.h"
#include "config/file_options.h"
#include "config/layout_settings.h"
#include "config/printer_settings.h"
#include "config/screen_colours.h"
#include "platform/text_screen.h"
#include "screen/windows.h"
#include "shell/title_menu.h"

void openConfigurationMenu() {
  requestWindow(20, 9, 71, 22, 2, " ADJUST MAZELOGRAF CONFIGURATION ", " Select a number ");
  platform::writeAt(4, 2, "1. Select MAZELOGRAF puzzle layout.");
  platform::writeAt(4, 3, "2. Adjust MAZELOGRAF printer configuration.");
  platform::writeAt(4, 4, "3. MAZELOGRAF file options.");
  platform::writeAt(4, 5, "4. Screen colors.");
  platform::writeAt(4, 6, "5. Setting all values DEFAULT.");
  platform::writeAt(4, 7, "6. Sound on/off.");
}

void runConfigurationMenu() {
  static constexpr std::array<MenuAction, 6> choices = {runLayoutMenu,          runPrinterMenu,
                                                        runFileOptionsMenu,     chooseColours,
                                                        confirmResetToStandard, chooseBeep};
  openConfigurationMenu();
  runNumberedChoices(choices);
  closeWindow();
}

void reopenConfigurationLevels() {
  openTitleWindow();
  openMainMenu();
  openConfigurationMenu();
}
