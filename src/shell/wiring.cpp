/*
 * Fills two hooks so that lower layers can reach the main screen and the signal check.
 */
#include "shell/wiring.h"

#include "config/configuration_menu.h"
#include "platform/terminal/terminal_session.h"
#include "shell/title_menu.h"
#include "storage/data_lock.h"

void connectLayers() {
  openMainScreen = [] {
    openTitleWindow();
    openMainMenu();
  };
  endIfSignalledWhileWaiting = platform::endIfSignalled;
}
