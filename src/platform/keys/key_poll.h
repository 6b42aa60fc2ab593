#pragma once
// The keyboard as the program above the platform sees it: the never-waiting poll and the blocking
// read both give a key without a character as 0 first and its scan code on the next call. Both
// present the screen memory when it changed, so that what is shown is what waits for the key.

#include <cstdint>

#include "platform/keys/key_codes.h"

namespace platform {

// The direct console input of a loop that waits for a key: the next key's character, or 0 when
// none is waiting (and 0 for the first half of a key without a character). Never waits, apart
// from a short sleep once the empty polls with nothing drawn in between have gone on for a while.
std::uint8_t directConsoleInput();
// The same for the polls of long work, which look for keys typed ahead between its steps: never
// sleeps, however many follow each other and however long they take.
std::uint8_t typeAheadConsoleInput();
// Waits for one key; a key without a character gives 0 and then its scan code.
std::uint8_t readKeyBlocking();

// Throws away the keys typed so far that nobody has read, a pending scan code included.
void discardTypedKeys();

// Forgets a pending scan code and the idle state: a fresh keyboard, as at start-up.
void resetKeyboard();

}  // namespace platform
