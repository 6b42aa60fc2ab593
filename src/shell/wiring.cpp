/*
 * Fills the hooks through which lower layers call the shell, screen and storage, and so has to run
 * before them.
 */
#include "shell/wiring.h"

#include "config/configuration_menu.h"
#include "generator/generator_hooks.h"
#include "platform/terminal/terminal_session.h"
#include "screen/progress.h"
#include "shell/title_menu.h"
#include "storage/data_lock.h"
#include "storage/disk_error.h"
#include "storage/word_file.h"

void connectLayers() {
  openMainScreen = [] {
    openTitleWindow();
    openMainMenu();
  };
  // Assigned by position, so the order must follow that of the hooks.
  generatorHooks = {showPlacedWords,     loadWordFile, saveWordFile,
                    showDataLossWarning, holdDataLock, releaseDataLock};
  endIfSignalledWhileWaiting = platform::endIfSignalled;
}
