#pragma once
// The never-waiting key poll with its type-ahead log, and the alert beep.

#include "platform/keys/key_codes.h"
#include "platform/text/fixed_string.h"

using KeyLog = FixedString<20>;

// Key codes as the poll delivers them (a key without a character arrives as its scan code).
namespace key {
inline constexpr char backspace = platform::character::backspace, tab = platform::character::tab,
                      enter = platform::character::enter, ctrlX = platform::character::ctrlX,
                      escape = platform::character::escape, del = platform::character::del;
inline constexpr char f1 = platform::scan::f1, home = platform::scan::home, up = platform::scan::up,
                      pageUp = platform::scan::pageUp, left = platform::scan::left,
                      right = platform::scan::right, end = platform::scan::end,
                      down = platform::scan::down, pageDown = platform::scan::pageDown,
                      deleteKey = platform::scan::del, ctrlEnd = platform::scan::ctrlEnd,
                      ctrlPageDown = platform::scan::ctrlPageDown,
                      ctrlHome = platform::scan::ctrlHome;
inline constexpr char ctrlPageUp = static_cast<char>(platform::scan::ctrlPageUp);
}  // namespace key

// Reads one key without waiting into `target` (0 when none); true when a key was read. The key is
// also recorded in the key log of the screen state, which the field editor drains. For loops
// that wait for a key: when they poll in vain for a while, each poll may sleep a few milliseconds.
bool pollKey(char& target);
// The same for the type-ahead polls between the steps of long work: never sleeps.
bool pollTypeAheadKey(char& target);
// Polls until a key arrives and returns it.
char waitKey();
// Forgets every key typed so far, those in the key log and those still waiting at the keyboard,
// so that only a key typed afterwards answers.
void forgetTypedKeys();
// Blocking read of the keyboard service (not recorded in keyLog): 0 then the scan code for a key
// without a character.
char readKeyDirect();
void beep(bool enabled);
