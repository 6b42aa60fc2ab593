#pragma once
// The printout's sheets as pages of a drawing canvas: one page a sheet, every line in the
// monospaced font at one size for the whole printout, the largest with which its longest sheet
// and its longest line fit within margins of 15 mm. The line pitch is the height of the box
// glyphs, so that the frame pieces join without gaps.

#include "platform/print_job/page_canvas.h"
#include "print/printout_sheets.h"

// Where the character cells of a printout lie on the page.
struct SheetGeometry {
  double fontSize = 0;
  double left = 0;      // left edge of the first character of every line
  double top = 0;       // top edge of the first line
  double advance = 0;   // width of one character
  double pitch = 0;     // height of one line
  double baseline = 0;  // from the top of a line to its baseline
};

inline constexpr double pageMarginPoints = 15.0 * 72.0 / 25.4;

// What the geometry of a printout's pages depends on: its longest line and its longest sheet.
struct SheetExtent {
  std::size_t longestLine = 1;
  std::size_t longestSheet = 1;
};
SheetExtent extentOf(const std::vector<PrintedSheet>& sheets);

// The geometry with which all of these sheets fit the canvas's page.
SheetGeometry sheetGeometry(const std::vector<PrintedSheet>& sheets,
                            const platform::PageCanvas& canvas);
SheetGeometry sheetGeometry(SheetExtent extent, const platform::PageCanvas& canvas);

// The geometry with which the written part of the sheet (its blank margins left out) fills as
// much of the area as fits, centred in it.
SheetGeometry contentGeometry(const PrintedSheet& sheet, const platform::PageCanvas& canvas,
                              platform::PageArea area);

// The centre of the character at `column` (from 0) of line `line` (from 0).
platform::PagePoint characterCentre(const SheetGeometry& geometry, int line, int column);

// The lines of a sheet on the current page, in the given grey; blank ones are left out.
void drawLines(const PrintedSheet& sheet, const SheetGeometry& geometry,
               platform::PageCanvas& canvas, double grey);
// One sheet on a new page.
void drawSheet(const PrintedSheet& sheet, const SheetGeometry& geometry,
               platform::PageCanvas& canvas);

// Every sheet of the printout, each on a page of its own.
void drawPrintoutPages(const PrintoutSheets& printout, platform::PageCanvas& canvas);
