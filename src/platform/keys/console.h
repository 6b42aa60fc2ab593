#pragma once
// Keyboard, bell, cursor shape and program end, as the program above the platform sees them:
// the never-waiting poll and the blocking read both give a key without a character as 0 first
// and its scan code on the next call.

#include <cstdint>
#include <string_view>

namespace platform {

// Scan codes of the keys without a character.
namespace scan {
inline constexpr std::uint8_t f1 = 59, f10 = 68, home = 71, up = 72, pageUp = 73, left = 75,
                              right = 77, end = 79, down = 80, pageDown = 81, insert = 82, del = 83,
                              ctrlLeft = 115, ctrlRight = 116, ctrlEnd = 117, ctrlPageDown = 118,
                              ctrlHome = 119, ctrlPageUp = 132;
}

// The direct console input of a loop that waits for a key: the next key's character, or 0 when
// none is waiting (and 0 for the first half of a key without a character). Never waits, apart
// from a short sleep once the empty polls with nothing drawn in between have gone on for a while.
std::uint8_t directConsoleInput();
// The same for the polls of long work, which look for keys typed ahead between its steps: never
// sleeps, however many follow each other and however long they take.
std::uint8_t typeAheadConsoleInput();
// Waits for one key; a key without a character gives 0 and then its scan code.
std::uint8_t readKeyBlocking();

// Shows the screen memory on the terminal now, for long work that reads no keys meanwhile (the
// poll shows it by itself).
void presentScreen();

void ringBell();
// True when the screen counts as a monochrome adapter.
bool isMonochromeScreen();
// Cursor shape as start and end scan lines; a start line with bit 5 set hides the cursor.
void setCursorShape(int startLine, int endLine);

// Ends the program: the terminal is given back, the message (if any) stands on the normal screen.
[[noreturn]] void endProgram(int exitCode, std::string_view message = {});

// Throws away the keys typed so far that nobody has read, a pending scan code included.
void discardTypedKeys();

// Forgets a pending scan code and the idle state: a fresh keyboard, as at start-up.
void resetKeyboard();

}  // namespace platform
