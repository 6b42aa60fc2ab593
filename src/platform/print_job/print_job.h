#pragma once
// One printout on its way to the printer: the text stream for text destinations and the drawing
// of its pages for PDF destinations, the puzzle itself for web pages; the destination takes what it
// needs.

#include <functional>
#include <string>

#include "platform/print_job/page_canvas.h"
#include "platform/print_job/web_puzzle.h"

namespace platform {

// How PDF pages lay a printout out: as the text printout does, or as a worksheet for pupils.
enum class PdfLayout { printout, worksheet };

struct PrintJob {
  int puzzleNumber = 0;  // stands for "%n" in a destination path
  std::string title;     // of the PDF document and of the print job
  std::string text;      // line ends and form feeds included
  // Whether text and keyText are UTF-8 already, as for a puzzle of another alphabet than latin;
  // else they are code page 437 bytes.
  bool textInUtf8 = false;
  // The letters of a puzzle of another alphabet, capitals and small ones: a printer of code page
  // 437 takes its printouts only when that code page has all of them, whatever letters a grid
  // happens to draw.
  std::u32string alphabetLetters;
  std::function<void(PageCanvas&)> drawPages;
  // The answer key: one sheet for the end of the text, one page for the end of the PDF.
  std::string keyText;
  std::function<void(PageCanvas&)> drawKeyPage;
  // The key drawn into an area of the page begun, for a page that holds several keys; unset
  // where each key needs a page of its own.
  std::function<void(PageCanvas&, PageArea)> drawKeyIn;
  // The worksheet's pages, its key on a page of its own, and its key drawn into an area of the
  // page begun.
  std::function<void(PageCanvas&)> drawWorksheet;
  std::function<void(PageCanvas&)> drawWorksheetKey;
  std::function<void(PageCanvas&, PageArea)> drawWorksheetKeyIn;
  PagePuzzle page;  // for the destinations that make a page to play in a browser
};

}  // namespace platform
