#pragma once
// The main loop: one digit of the main menu a pass, until the user confirms quitting.

extern bool quitRequested;

void runMainLoop();
// Polls into lastKey until it holds a digit 1 to 5; other keys beep.
void readMainMenuChoice();
// Asks before quitting; "Y" or "y" sets quitRequested.
void confirmQuit();
