#include "screen/menu.h"

#include <cstddef>

#include "screen/keys.h"
#include "shell/settings.h"

namespace {

bool leavesMenu(char choice) {
  return choice == '0' || choice == key::escape || choice == key::enter;
}

}  // namespace

void runNumberedChoices(std::span<const MenuAction> actions) {
  for (;;) {
    lastKey = ' ';
    while (!pollKey(lastKey)) {
    }
    if (leavesMenu(lastKey)) return;
    const auto index = static_cast<std::size_t>(lastKey - '1');
    if (lastKey >= '1' && index < actions.size()) {
      actions[index]();
    } else {
      beep(settings.beepOn);
    }
  }
}
