/*
 * Turns one menu digit at a time into a call of the matching screen. Each choice runs to its end
 * before the next digit is read, and only a confirmed quit ends the loop.
 */
#include "shell/main_loop.h"

#include "config/configuration_menu.h"
#include "platform/screen/text_screen.h"
#include "play/screen_puzzle.h"
#include "print/printer_puzzle.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "subjects/edit_menu.h"

namespace {

bool isMenuDigit(char c) { return c >= '1' && c <= '5'; }

// Runs the choice; false once the user has confirmed quitting.
bool dispatch(char choice, const HidingRules& rules) {
  switch (choice) {
    case '1':
      playScreenPuzzle(rules);
      break;
    case '2':
      runPrinterPuzzle(rules);
      break;
    case '3':
      runEditMenu();
      break;
    case '4':
      runConfigurationMenu();
      break;
    case '5':
      // Inverted because true means carry on here: a confirmed quit gives false, which stops
      // runMainLoop.
      return !confirmQuit();
    default:
      break;
  }
  return true;
}

}  // namespace

char readMainMenuChoice() {
  // Not a digit, so the loop goes on until pollKey has delivered one; the beep needs a key to have
  // arrived.
  char choice = ' ';
  do {
    if (pollKey(choice) && !isMenuDigit(choice)) beep(settings.beepOn);
  } while (!isMenuDigit(choice));
  return choice;
}

bool confirmQuit() {
  openWindow({16, 12, 65, 20, 1, " Quit MAZELOGRAF ", " Do you want to Quit ? "});
  platform::writeAt(12, 2, "Enter 'Y' to quit.");
  const char answer = waitKey();
  closeWindow();
  return answer == 'Y' || answer == 'y';
}

void runMainLoop(const HidingRules& rules) {
  while (dispatch(readMainMenuChoice(), rules)) {
  }
}
