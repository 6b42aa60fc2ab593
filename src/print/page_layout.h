#pragma once
// The printout of the finished puzzle: the heading, the framed grid with its number, the hidden
// words in columns, the sentence on the remaining letters and the solution block, laid out for
// the paper width and counted against the paper length. Texts are in the puzzle's alphabet's text
// code (code page 437 for latin).

#include <cstdint>
#include <string>
#include <string_view>

#include "generator/puzzle.h"
#include "platform/print_job/print_job.h"
#include "platform/text/fixed_string.h"
#include "print/page_settings.h"
#include "print/printout_sheets.h"

// The printout of the puzzle with its number on the page, as sheets of lines.
PrintoutSheets printoutSheets(const PuzzleRecord& puzzle, int number, const PageSettings& page);
// The same as a job for the printer: its text, its pages, its answer key, its worksheet and the
// puzzle for a web page.
platform::PrintJob composePrintout(const PuzzleRecord& puzzle, int number,
                                   const PageSettings& page);

// What sending a printout gives back: whether the printer took it, and if not, why.
struct PrintDelivery {
  bool delivered = false;
  std::string printerFailure;
};

// Composes the printout of the puzzle with its number on the page and sends it to the printer.
PrintDelivery printPuzzle(const PuzzleRecord& puzzle, int number, const PageSettings& page);

// A text centred on the paper width, as one line.
std::string centredLine(const PageSettings& page, std::string_view text);
