#pragma once
// The main loop: one digit of the main menu a pass, until the user confirms quitting.

void runMainLoop();
// Polls until a digit 1 to 5 arrives and returns it; other keys beep.
char readMainMenuChoice();
// Asks before quitting; true for "Y" or "y".
bool confirmQuit();
