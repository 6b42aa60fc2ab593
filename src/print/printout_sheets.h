#pragma once
// The printout as the page layout composes it: sheets of lines in code page 437 bytes. The text
// stream for a line printer and the PDF pages are both drawn from it.

#include <string>
#include <vector>

using PrintedSheet = std::vector<std::string>;  // lines without their line ends

struct PrintoutSheets {
  std::vector<PrintedSheet> sheets;
  char formFeed = '\x0C';  // ends every sheet of the text stream
  friend bool operator==(const PrintoutSheets&, const PrintoutSheets&) = default;
};

// The stream a line printer gets: every line ended with carriage return and line feed, every
// sheet with the form-feed byte on a line of its own.
std::string textStream(const PrintoutSheets& printout);
