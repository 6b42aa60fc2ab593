#pragma once
// The never-waiting key poll with its type-ahead log, and the alert beep.

#include "platform/text/fixed_string.h"

using KeyLog = FixedString<20>;

// Key codes as the poll delivers them (a key without a character arrives as its scan code).
namespace key {
inline constexpr char backspace = 8, tab = 9, enter = 13, ctrlX = 24, escape = 27, del = 127;
inline constexpr char f1 = 59, home = 71, up = 72, pageUp = 73, left = 75, right = 77, end = 79,
                      down = 80, pageDown = 81, deleteKey = 83, ctrlEnd = 117, ctrlPageDown = 118,
                      ctrlHome = 119;
inline constexpr char ctrlPageUp = static_cast<char>(132);
}  // namespace key

// Reads one key without waiting into `target` (0 when none); true when a key was read. The key is
// also recorded in the key log of the screen state, which the field editor drains. For loops
// that wait for a key: when they poll in vain for a while, each poll may sleep a few milliseconds.
bool pollKey(char& target);
// The same for the type-ahead polls between the steps of long work: never sleeps.
bool pollTypeAheadKey(char& target);
// Polls until a key arrives and returns it.
char waitKey();
// Blocking read of the keyboard service (not recorded in keyLog): 0 then the scan code for a key
// without a character.
char readKeyDirect();
void beep(bool enabled);
