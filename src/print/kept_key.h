#pragma once
// A printout's answer key as a set of printouts keeps it for the set's end: the grid's cells, the
// ends of its hidden words, its message words, the look it was printed in and the extent of its
// printout; a few kilobytes, where the key composed takes many. The key is composed again from
// it when drawn, as it was composed for the printout.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generator/puzzle.h"
#include "platform/print_job/page_canvas.h"
#include "print/page_settings.h"
#include "print/pdf_pages.h"
#include "print/printout_sheets.h"

struct KeptKey {
  std::string numberText;
  PageSettings page;
  platform::AlphabetId alphabet = platform::latinAlphabet;
  std::int16_t rows = 0;
  std::int16_t columns = 0;
  // The cells in reading order, each value's low byte and its ninth bit: a value is a letter's
  // byte, or that with the filler's offset or flag, so below 512.
  std::string cellsLow;
  std::vector<bool> cellsHigh;
  std::vector<std::array<std::int16_t, 2>> wordEnds;  // first and last cell of each hidden word
  std::vector<std::string> messageWords;
  SheetExtent printout;
};

KeptKey keptKeyOf(const PageSettings& page, const PuzzleRecord& puzzle,
                  const std::string& numberText, const PrintoutSheets& printout);

// The key on a page of its own, in its printout's geometry, and in an area of the page begun; the
// same for the worksheet's key.
void drawKeptKeyPage(const KeptKey& key, platform::PageCanvas& canvas);
void drawKeptKeyIn(const KeptKey& key, platform::PageCanvas& canvas, platform::PageArea area);
void drawKeptWorksheetKey(const KeptKey& key, platform::PageCanvas& canvas);
void drawKeptWorksheetKeyIn(const KeptKey& key, platform::PageCanvas& canvas,
                            platform::PageArea area);
