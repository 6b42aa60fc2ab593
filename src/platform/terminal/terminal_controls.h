#pragma once
// What the terminal description of the running terminal offers the output: its colour depth,
// its control strings, the bytes of every code page 437 character in the locale, and those of
// any other character where the locale shows it in one column.

#include <array>

#include "platform/screen/terminal_cells.h"
#include "platform/screen/terminal_output.h"

namespace platform {

// Needs the terminal taken over (the session open).
ColourDepth terminalColourDepth(bool noColourWanted);
TerminalControls terminalControls(ColourDepth depth);
// The characters the locale lacks become line pieces of the terminal's own set or plain ones.
std::array<Glyph, 256> terminalGlyphs();
// True when the locale has the character and shows it one column wide.
bool localeShowsInOneColumn(char32_t character);
// A character code page 437 lacks, in the locale; a question mark where the locale lacks it or
// shows it other than one column wide, so that the frame around it stays in place.
Glyph terminalGlyphOf(char32_t character);

}  // namespace platform
