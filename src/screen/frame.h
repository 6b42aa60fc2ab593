#pragma once
// A framed box drawn on the text screen, and the colours it is drawn in. Knows nothing of the
// window stack, which draws its windows with it.

#include <string_view>

#include "platform/text/alphabets.h"
#include "settings/settings.h"

// Clears the rectangle (screen columns and rows) in the frame colours and, unless the style is 0,
// draws its frame (1 single, 2 double line) with the title and footer centred in lines of their
// own (" " for none) and makes the text area inside the region, cleared in the text colours. The
// title is in the text code of `titleAlphabet`, the footer in that of `footerAlphabet`.
void drawFrame(int left, int top, int right, int bottom, int style, std::string_view title,
               std::string_view footer,
               platform::AlphabetId titleAlphabet = platform::latinAlphabet,
               platform::AlphabetId footerAlphabet = platform::latinAlphabet);

// Makes a colour pair of the settings the current text colours.
void useColours(const ColourPair& pair);
