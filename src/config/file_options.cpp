#include "config/file_options.h"

#include <array>

#include "config/configuration_menu.h"
#include "config/dialog_support.h"
#include "platform/screen/text_screen.h"
#include "screen/menu.h"
#include "screen/windows.h"
#include "storage/drive_path.h"
#include "storage/setup_file.h"

void openFileOptionsMenu() {
  openWindow({15, 12, 55, 22, 1, " MAZELOGRAF FILE OPTIONS ", " Enter a number (1-3) "});
  writeMenuLines(5, {"1. Read configuration.", "2. Write configuration.", "3. Set drive + path."});
}

void runFileOptionsMenu() {
  static constexpr std::array<MenuAction, 3> choices = {confirmReadSetup, confirmWriteSetup,
                                                        askDriveAndPath};
  openFileOptionsMenu();
  runNumberedChoices(choices);
  closeWindow();
}

void confirmReadSetup() {
  openWindow({5, 13, 55, 21, 1, " READ CONFIGURATION FROM DISK ", " Enter Y or N."});
  platform::writeAt(5, 2, "Read the configuration from disk (Y/N) ? ");
  if (!answeredYes()) {
    closeWindow();
    return;
  }
  loadSetup();
  // The screen is drawn again, found file or not, so that colours read from it show at once:
  // this dialog and the file options menu lie on the configuration menu's levels.
  closeWindows(configurationLevels + 2);
  reopenConfigurationLevels();
  openFileOptionsMenu();
}

void confirmWriteSetup() {
  openWindow({13, 7, 55, 15, 1, " WRITE CONFIGURATION TO DISK ", " Enter Y or N."});
  platform::writeAt(4, 2, "Write configuration to disk (Y/N) ? ");
  if (answeredYes()) saveSetup();
  closeWindow();
}
