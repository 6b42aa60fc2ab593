#include "shell/main_loop.h"

#include "config/configuration_menu.h"
#include "platform/screen/text_screen.h"
#include "play/screen_puzzle.h"
#include "print/printer_puzzle.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "subjects/edit_menu.h"

bool quitRequested = false;

namespace {

bool isMenuDigit(char c) { return c >= '1' && c <= '5'; }

void dispatch(char choice) {
  switch (choice) {
    case '1':
      playScreenPuzzle();
      break;
    case '2':
      runPrinterPuzzle();
      break;
    case '3':
      runEditMenu();
      break;
    case '4':
      runConfigurationMenu();
      break;
    case '5':
      confirmQuit();
      break;
    default:
      break;
  }
}

}  // namespace

void readMainMenuChoice() {
  lastKey = ' ';
  do {
    if (pollKey(lastKey) && !isMenuDigit(lastKey)) beep(settings.beepOn);
  } while (!isMenuDigit(lastKey));
}

void confirmQuit() {
  requestWindow(16, 12, 65, 20, 1, " Quit MAZELOGRAF ", " Do you want to Quit ? ");
  platform::writeAt(12, 2, "Enter 'Y' to quit.");
  while (!pollKey(lastKey)) {
  }
  if (lastKey == 'Y' || lastKey == 'y') quitRequested = true;
  closeWindow();
}

void runMainLoop() {
  while (!quitRequested) {
    readMainMenuChoice();
    dispatch(lastKey);
  }
}
