#pragma once
// Small pieces that every configuration dialog shares: closing its windows, the numbered-menu
// loop (from screen/menu.h) and the yes/no question.

#include "screen/menu.h"

// Closes the top `count` windows.
void closeWindows(int count);

// Waits for "Y" or "N" (either case); Esc and Enter count as "N", any other key beeps.
bool answeredYes();
