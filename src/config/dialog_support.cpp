#include "config/dialog_support.h"

#include <cstddef>

#include "platform/text_screen.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "shell/settings.h"

void closeWindows(int count) {
  for (int i = 0; i < count; ++i) closeWindow();
}

static bool leavesMenu(char choice) {
  return choice == '0' || choice == key::escape || choice == key::enter;
}

void runNumberedChoices(std::span<const MenuAction> actions) {
  for (;;) {
    const char choice = waitKey();
    if (leavesMenu(choice)) return;
    const auto index = static_cast<std::size_t>(choice - '1');
    if (choice >= '1' && index < actions.size()) {
      actions[index]();
    } else {
      beep(settings.beepOn);
    }
  }
}

bool answeredYes() {
  for (;;) {
    char answer = waitKey();
    if (answer >= 'a' && answer <= 'z') answer = static_cast<char>(answer - 32);
    if (answer == 'Y') return true;
    if (answer == 'N' || answer == key::escape || answer == key::enter) return false;
    beep(settings.beepOn);
  }
}
