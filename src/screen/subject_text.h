#pragma once
// A subject's text on the screen: its bytes are in its alphabet's text code, which for latin is
// code page 437 and for any other alphabet stands for that alphabet's letters.

#include <string_view>

#include "platform/text/alphabets.h"

// Writes at the cursor as writeText does: a latin subject's bytes exactly so, another
// alphabet's as the characters its bytes stand for.
void writeSubjectText(std::string_view bytes, platform::AlphabetId alphabet);
// Moves the cursor to (column, row) of the region and writes the text there.
void writeSubjectTextAt(int column, int row, std::string_view bytes, platform::AlphabetId alphabet);
