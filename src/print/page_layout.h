#pragma once
// The printout of the finished puzzle: the heading, the framed grid with its number, the hidden
// words in columns, the sentence on the remaining letters and the solution block, laid out for
// the paper width and counted against the paper length, in code page 437 bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/print_job/print_job.h"
#include "platform/text/fixed_string.h"
#include "print/printout_sheets.h"

// The state of one printout, set up at the start of printPuzzle.
struct Printout {
  PrintoutSheets composed;  // the sheets so far; the printer gets them whole at the end
  std::string line;         // the line being composed
  FixedString<6> puzzleNumberText;
  FixedString<80> dashLine;
  std::int16_t linesOnPage = 0;
  friend bool operator==(const Printout&, const Printout&) = default;
};
extern Printout printout;

// Composes the printout of the puzzle in the grid (rows x columns) with the printer puzzle
// number, for composedJob.
void composePrintout(std::int16_t rows, std::int16_t columns);
// What sending a printout gives back: whether the printer took it, and if not, why.
struct PrintDelivery {
  bool delivered = false;
  std::string printerFailure;
};

// Composes the printout of the puzzle in the grid (rows x columns) with the printer puzzle
// number and sends it to the printer.
PrintDelivery printPuzzle(std::int16_t rows, std::int16_t columns);

// The printout last composed as a job for the printer: its text, its pages and its answer key.
platform::PrintJob composedJob();

// A text centred on the paper width, as one line.
std::string centredLine(std::string_view text);
// Sends it.
void printCentred(std::string_view text);
// Counts n lines just sent; past the paper length it starts a new sheet with the
// "(Continued)" heading.
void countLines(std::int16_t n);
