#pragma once
// Small pieces that every configuration dialog shares: opening its window through the request
// fields, writing at a place in the text area, the numbered-menu loop and the yes/no question.

#include <span>
#include <string_view>

// Stores the window in the request fields and opens it.
void openDialog(int left, int top, int right, int bottom, int style, std::string_view title,
                std::string_view footer);
// Writes the text at (column, row) of the active region in the current colours.
void writeAt(int column, int row, std::string_view text);
// Closes the top `count` windows.
void closeWindows(int count);

using MenuAction = void (*)();
// Waits for keys: digit d runs actions[d - 1]; "0", Esc and Enter leave; any other key beeps.
// The menu is not redrawn after an action returns.
void runNumberedChoices(std::span<const MenuAction> actions);

// Waits for "Y" or "N" (either case); Esc and Enter count as "N", any other key beeps.
bool answeredYes();
