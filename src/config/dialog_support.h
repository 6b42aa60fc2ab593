#pragma once
// Small pieces that every configuration dialog shares: closing its windows, the numbered-menu
// loop and the yes/no question.

#include <span>

// Closes the top `count` windows.
void closeWindows(int count);

using MenuAction = void (*)();
// Waits for keys: digit d runs actions[d - 1]; "0", Esc and Enter leave; any other key beeps.
// The menu is not redrawn after an action returns.
void runNumberedChoices(std::span<const MenuAction> actions);

// Waits for "Y" or "N" (either case); Esc and Enter count as "N", any other key beeps.
bool answeredYes();
