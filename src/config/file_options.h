#pragma once
// The file options menu: read or write the settings file, or set the drive and path of the data
// files. A read rebuilds the whole screen in the settings it brought.

void runFileOptionsMenu();
// Opens the menu window with its three lines and leaves it on top of the window stack.
void openFileOptionsMenu();

void confirmReadSetup();
void confirmWriteSetup();
