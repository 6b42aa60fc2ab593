#pragma once
// The loop of every numbered menu: a digit acts at once, "0", Esc and Enter leave, any other key
// beeps; the menu is not redrawn after a choice returns.

#include <initializer_list>
#include <span>
#include <string_view>

using MenuAction = void (*)();

// Polls for a key, again after each choice returns: digit d runs actions[d - 1].
void runNumberedChoices(std::span<const MenuAction> actions);

// Writes the lines of a menu at `column`, one a row from row 2 of the window's text area.
void writeMenuLines(int column, std::initializer_list<std::string_view> lines);
