#pragma once
// The screen memory shown on the terminal, and the display's other services as the program above
// the platform sees them: the bell, the cursor shape and whether the screen is monochrome.

#include <optional>
#include <string>

#include "platform/text/alphabets.h"

namespace platform {

// Shows the screen memory on the terminal where it changed since it was last shown; true when it
// had changed. The key poll calls it before each read.
bool presentIfChanged();
// How many times the screen has been shown so far: a loop that polls in vain is idle only while
// this stays the same.
long presentationCount();

// Shows the screen memory on the terminal now, for long work that reads no keys meanwhile (the
// poll shows it by itself).
void presentScreen();

void ringBell();
// True when the screen counts as a monochrome adapter.
bool isMonochromeScreen();
// True when the screen shows every letter of the alphabet, each in one cell; always for latin,
// whose text is code page 437 and is shown as it always was.
bool terminalShowsLetters(AlphabetId alphabet);
// Where the terminal cannot show the letters of the alphabet, each in one cell (its locale lacks
// them, or shows them two columns wide as some East Asian locales do): the message that says so
// and what to do. None where it can, and never for latin.
std::optional<std::string> lettersFault(AlphabetId alphabet);
// Cursor shape as start and end scan lines; a start line with bit 5 set hides the cursor.
void setCursorShape(int startLine, int endLine);

// Forgets what was shown: the next presentation shows the whole screen, as at start-up.
void resetPresentation();

}  // namespace platform
