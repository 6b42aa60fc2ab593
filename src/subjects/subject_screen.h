#pragma once
// Small drawing pieces shared by the subject screens.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/alphabets.h"

// The text followed by blanks and cut to exactly `width` characters.
std::string fittedText(std::string_view text, std::size_t width);
// Writes a subject's text (bytes of its alphabet's text code) fitted so at the cursor.
void writeFittedText(std::string_view text, std::size_t width, platform::AlphabetId alphabet);
void useTextForeground();
void useMarkedForeground();
