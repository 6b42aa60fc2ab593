#pragma once
// The configuration menu of main-menu choice "4": six numbered choices that lead to the puzzle
// layout, printer, file options, colour, defaults and beep dialogs.

// Opens the menu, dispatches choices until "0", Esc or Enter, and closes it again.
void runConfigurationMenu();
// Opens the menu window with its six lines and leaves it on top of the window stack; the dialogs
// that rebuild the whole screen call it too.
void openConfigurationMenu();

// Opens the two windows that lie under the configuration menu, the title window and the main
// menu. They belong to the program above this layer, which sets this at start-up; until then it
// opens nothing.
extern void (*openMainScreen)();

// Window levels the configuration menu lies on: the title window, the main menu and itself.
inline constexpr int configurationLevels = 3;
// Draws the screen again on an empty window stack, in the colours now in force: the title
// window, the main menu and the configuration menu.
void reopenConfigurationLevels();
