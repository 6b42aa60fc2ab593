#pragma once
// The printout as the page layout composes it: sheets of lines, a character a code point, so
// that the frame pieces of code page 437 and the letters of any alphabet stand side by side and
// every line's length is its count of characters. The text stream for a line printer and the
// PDF pages are both drawn from it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/alphabets.h"

using PrintedLine = std::u32string;
using PrintedSheet = std::vector<PrintedLine>;  // lines without their line ends

struct PrintoutSheets {
  std::vector<PrintedSheet> sheets;
  char formFeed = '\x0C';  // ends every sheet of the text stream
  // The text stream's code: code page 437 for a latin puzzle, as a line printer has always had
  // it; UTF-8 for a puzzle of another alphabet, whose letters code page 437 mostly lacks.
  bool inUtf8 = false;
  friend bool operator==(const PrintoutSheets&, const PrintoutSheets&) = default;
};

// Bytes of the alphabet's text code (code page 437 for latin) as a printed line.
PrintedLine printedLine(platform::AlphabetId alphabet, std::string_view bytes);

// The stream a line printer gets: every line ended with carriage return and line feed, every
// sheet with the form-feed byte on a line of its own.
std::string textStream(const PrintoutSheets& printout);
