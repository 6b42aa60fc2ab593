#pragma once
// A terminal description loaded by its name, without a terminal, for tests of what the program
// sends to that terminal type. Kept apart because the curses headers define many plain words.

#include <string>

// Loads the description of the type; false when the machine has none.
bool loadTerminalDescription(const std::string& type);
void unloadTerminalDescription();
// A flag ("am") or number ("colors") of the loaded description: false or -1 where it lacks it.
bool descriptionFlag(const char* name);
int descriptionNumber(const char* name);
