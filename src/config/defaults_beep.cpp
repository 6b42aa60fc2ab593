/*
 * Holds two dialogs that change the settings in memory. The reset closes its own window together
 * with the menu levels below and has them drawn again, while the beep choice changes one flag and
 * closes only its own window.
 */
#include "config/defaults_beep.h"

#include "config/configuration_menu.h"
#include "config/dialog_support.h"
#include "platform/screen/text_screen.h"
#include "screen/keys.h"
#include "screen/menu.h"
#include "screen/windows.h"
#include "settings/settings.h"

void confirmResetToStandard() {
  openWindow({10, 13, 55, 21, 1, " SET ALL VALUES TO MAZELOGRAF DEFAULTS ", " Enter Y or N."});
  platform::writeAt(5, 2, "All values to defaults (Y/N) ? ");
  if (!answeredYes()) {
    closeWindow();
    return;
  }
  // The reset comes before the redraw, because the windows are drawn in the colours then in force.
  resetToStandard();
  // Drawn again in the standard colours: this dialog lies on the configuration menu's levels.
  closeWindows(configurationLevels + 1);
  reopenConfigurationLevels();
}

void chooseBeep() {
  openWindow({10, 4, 39, 13, 1, " ALERT BEEP ON OR OFF ? ", " Enter 1 or 2."});
  writeMenuLines(6, {"1. Turn beep on.", "2. Turn beep off."});
  // The star marks the setting in force: row 2 when the beep is on, row 3 when it is off.
  platform::writeAt(4, settings.beepOn ? 2 : 3, "*");
  for (;;) {
    const char pressed = waitKey();
    if (pressed == '1' || pressed == key::f1) {
      settings.beepOn = true;
      break;
    }
    if (pressed == '2') {
      settings.beepOn = false;
      break;
    }
    // Esc and Enter leave the setting as it was.
    if (pressed == key::escape || pressed == key::enter) break;
    beep(settings.beepOn);
  }
  closeWindow();
}
