/*
 * Draws the two standing windows; openTitleWindow must run first, because the main menu is stacked
 * on it.
 */
#include "shell/title_menu.h"

#include <string>

#include "platform/screen/text_screen.h"
#include "screen/menu.h"
#include "screen/windows.h"
#include "settings/settings.h"

void openTitleWindow() {
  platform::setRegion(1, 1, settings.screenWidth, platform::screenRowCount);
  openWindow({1, 1, settings.screenWidth, platform::screenRowCount, 2,
              "M A Z E L O G R A F" + std::string(14, ' ') + versionText, " "});
}

void openMainMenu() {
  openWindow({10, 6, 60, 18, 2, " MAINMENU MAZELOGRAF " + versionText, " Select a number (1-5) "});
  // These numbers are the digits that dispatch in main_loop.cpp acts on, so the two must change
  // together.
  writeMenuLines(10, {"1. MAZELOGRAF screen puzzle.", "2. MAZELOGRAF printer puzzle.",
                      "3. Edit menu.", "4. Adjusting configuration.", "5. Quit MAZELOGRAF."});
}
