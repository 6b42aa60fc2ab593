/*
 * Maps digit keys to a menu's actions and writes its lines.
 */
#include "screen/menu.h"

#include <cstddef>

#include "platform/screen/text_screen.h"
#include "screen/keys.h"
#include "settings/settings.h"

namespace {

bool leavesMenu(char choice) {
  return choice == '0' || choice == key::escape || choice == key::enter;
}

}  // namespace

void runNumberedChoices(std::span<const MenuAction> actions) {
  for (;;) {
    char choice = ' ';
    while (!pollKey(choice)) {
    }
    if (leavesMenu(choice)) return;
    // '3' gives index 2. The range test below must precede the call, since a digit beyond the last
    // action would read outside the span.
    const auto index = static_cast<std::size_t>(choice - '1');
    if (choice >= '1' && index < actions.size()) {
      actions[index]();
    } else {
      beep(settings.beepOn);
    }
  }
}

void writeMenuLines(int column, std::initializer_list<std::string_view> lines) {
  int row = 2;
  for (std::string_view line : lines) platform::writeAt(column, row++, line);
}
