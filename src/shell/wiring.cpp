#include "shell/wiring.h"

#include "config/configuration_menu.h"
#include "generator/generator_hooks.h"
#include "screen/progress.h"
#include "shell/title_menu.h"
#include "storage/disk_error.h"
#include "storage/word_file.h"

void connectLayers() {
  openMainScreen = [] {
    openTitleWindow();
    openMainMenu();
  };
  generatorHooks = {showPlacedWords, loadWordFile, saveWordFile, showDataLossWarning};
}
