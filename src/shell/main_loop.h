#pragma once
// The main loop: one digit of the main menu a pass, until the user confirms quitting; the
// puzzles of the run hide their words by `rules`.

#include "generator/puzzle.h"

void runMainLoop(const HidingRules& rules);
// Polls until a digit 1 to 5 arrives and returns it; other keys beep.
char readMainMenuChoice();
// Asks before quitting; true for "Y" or "y".
bool confirmQuit();
