#pragma once
// The loop of every numbered menu: a digit acts at once, "0", Esc and Enter leave, any other key
// beeps; the menu is not redrawn after a choice returns.

#include <span>

using MenuAction = void (*)();

// Polls into lastKey (a blank before each poll): digit d runs actions[d - 1].
void runNumberedChoices(std::span<const MenuAction> actions);
