#pragma once
// The keyboard as the program above the platform sees it: the never-waiting poll and the blocking
// read both give a key without a character as 0 first and its scan code on the next call. Both
// present the screen memory when it changed, so that what is shown is what waits for the key.

#include <cstdint>

#include "platform/keys/key_codes.h"

namespace platform {

// One poll's key. `code` is what the PC's poll gave: a typed character's code page 437 code, or 0
// for the first half of a key without a character and its scan code on the next poll; 0 when no
// key waits. `character` is a typed character's code point (0 for a scan code), so a letter that
// code page 437 lacks arrives as its code point with code 0.
struct ConsoleKey {
  std::uint8_t code = 0;
  char32_t character = 0;
  friend bool operator==(const ConsoleKey&, const ConsoleKey&) = default;
};

// The direct console input of a loop that waits for a key: the next key, or none. Never waits,
// apart from a short sleep once the empty polls with nothing drawn in between have gone on for a
// while.
ConsoleKey directConsoleInput();
// The same for the polls of long work, which look for keys typed ahead between its steps: never
// sleeps, however many follow each other and however long they take.
ConsoleKey typeAheadConsoleInput();
// Waits for one key of code page 437 (a character it lacks is passed over); a key without a
// character gives 0 and then its scan code.
std::uint8_t readKeyBlocking();

// Throws away the keys typed so far that nobody has read, a pending scan code included.
void discardTypedKeys();

// Forgets a pending scan code and the idle state: a fresh keyboard, as at start-up.
void resetKeyboard();

}  // namespace platform
