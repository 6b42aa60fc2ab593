#include "shell/wiring.h"

#include "config/configuration_menu.h"
#include "shell/title_menu.h"

void connectLayers() {
  openMainScreen = [] {
    openTitleWindow();
    openMainMenu();
  };
}
