#pragma once
// Key sequences that many terminals send but whose terminal description may lack them (Ctrl
// with Home, End, PgUp, PgDn and the arrows, the other forms of Home and End, F1 to F4, Insert
// and Delete), taught to curses where the description leaves them free.

namespace platform {

void defineMissingKeys();
// The curses name of a key taught here ("kHOM5", "KEY_HOME"), or nullptr for other key codes.
const char* extraKeyName(int keyCode);

}  // namespace platform
