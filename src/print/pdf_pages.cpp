/*
 * Fits sheets of monospaced characters to a page and draws them. For a whole printout the longest
 * line and the longest sheet give one SheetGeometry, which every sheet then shares, so the letter
 * size does not change between pages. contentGeometry instead measures the written part of a
 * single sheet and fits that into an area. Drawing and characterCentre read positions from the
 * geometry alone, so both must be given the same one to agree.
 */
#include "print/pdf_pages.h"

#include <algorithm>

#include "platform/text/utf8.h"

namespace {

std::size_t longestLine(const std::vector<PrintedSheet>& sheets) {
  // Starting at 1 keeps the divisor in sheetGeometry above zero when there are no sheets or just
  // empty lines.
  std::size_t longest = 1;
  for (const PrintedSheet& sheet : sheets) {
    for (const PrintedLine& line : sheet) longest = std::max(longest, line.size());
  }
  return longest;
}

std::size_t longestSheet(const std::vector<PrintedSheet>& sheets) {
  std::size_t longest = 1;
  for (const PrintedSheet& sheet : sheets) longest = std::max(longest, sheet.size());
  return longest;
}

// An empty line counts as blank too, since the search finds nothing in it.
bool blankLine(const PrintedLine& line) {
  return line.find_first_not_of(U' ') == PrintedLine::npos;
}

// The written characters' columns and lines, from the first to one past the last.
struct WrittenPart {
  // The first column and line start at the largest value, so that the first written line replaces
  // them through std::min.
  std::size_t firstColumn = PrintedLine::npos, endColumn = 0;
  std::size_t firstLine = PrintedLine::npos, endLine = 0;
};

WrittenPart writtenPart(const PrintedSheet& sheet) {
  WrittenPart part;
  for (std::size_t i = 0; i < sheet.size(); ++i) {
    if (blankLine(sheet[i])) continue;
    part.firstColumn = std::min(part.firstColumn, sheet[i].find_first_not_of(U' '));
    part.endColumn = std::max(part.endColumn, sheet[i].find_last_not_of(U' ') + 1);
    part.firstLine = std::min(part.firstLine, i);
    part.endLine = i + 1;
  }
  // A sheet with nothing written counts as one cell; otherwise the size would be divided by zero.
  if (part.endLine == 0) part = {0, 1, 0, 1};
  return part;
}

}  // namespace

SheetGeometry contentGeometry(const PrintedSheet& sheet, const platform::PageCanvas& canvas,
                              platform::PageArea area) {
  const platform::FontMetrics font = canvas.fontMetrics();
  const WrittenPart part = writtenPart(sheet);
  const double characters = static_cast<double>(part.endColumn - part.firstColumn);
  const double lines = static_cast<double>(part.endLine - part.firstLine);
  SheetGeometry geometry;
  geometry.fontSize =
      std::min(area.width / (characters * font.advance), area.height / (lines * font.boxHeight));
  geometry.advance = font.advance * geometry.fontSize;
  geometry.pitch = font.boxHeight * geometry.fontSize;
  geometry.baseline = font.boxTop * geometry.fontSize;
  // Moves the origin left by the blank columns, so that the first written column, not column 0,
  // starts the centred text. With 5 blank columns of 6 points, left lies 30 points before the
  // text.
  geometry.left = area.left + (area.width - characters * geometry.advance) / 2 -
                  static_cast<double>(part.firstColumn) * geometry.advance;
  // The first written line touches the area's top; height left over stays below.
  geometry.top = area.top - static_cast<double>(part.firstLine) * geometry.pitch;
  return geometry;
}

SheetExtent extentOf(const std::vector<PrintedSheet>& sheets) {
  return {longestLine(sheets), longestSheet(sheets)};
}

SheetGeometry sheetGeometry(const std::vector<PrintedSheet>& sheets,
                            const platform::PageCanvas& canvas) {
  return sheetGeometry(extentOf(sheets), canvas);
}

SheetGeometry sheetGeometry(SheetExtent extent, const platform::PageCanvas& canvas) {
  const platform::FontMetrics font = canvas.fontMetrics();
  const double usableWidth = canvas.pageWidth() - 2 * pageMarginPoints;
  const double usableHeight = canvas.pageHeight() - 2 * pageMarginPoints;
  const double characters = static_cast<double>(extent.longestLine);
  const double lines = static_cast<double>(extent.longestSheet);
  SheetGeometry geometry;
  // The metrics are for size 1, so each quotient is the largest size one direction allows, and the
  // smaller fits both. 80 characters of advance 0.6 across 480 points allow size 10, even if the
  // height would allow 14.
  geometry.fontSize =
      std::min(usableWidth / (characters * font.advance), usableHeight / (lines * font.boxHeight));
  geometry.advance = font.advance * geometry.fontSize;
  geometry.pitch = font.boxHeight * geometry.fontSize;
  geometry.baseline = font.boxTop * geometry.fontSize;
  geometry.left = pageMarginPoints + (usableWidth - characters * geometry.advance) / 2;
  geometry.top = pageMarginPoints;
  return geometry;
}

platform::PagePoint characterCentre(const SheetGeometry& geometry, int line, int column) {
  return {geometry.left + (column + 0.5) * geometry.advance,
          geometry.top + (line + 0.5) * geometry.pitch};
}

void drawLines(const PrintedSheet& sheet, const SheetGeometry& geometry,
               platform::PageCanvas& canvas, double grey) {
  for (std::size_t i = 0; i < sheet.size(); ++i) {
    if (blankLine(sheet[i])) continue;
    // The position comes from the line's index, so skipped blank lines still take up their height.
    const platform::PagePoint at{
        geometry.left, geometry.top + static_cast<double>(i) * geometry.pitch + geometry.baseline};
    canvas.drawText(at, geometry.fontSize, platform::utf8Of(sheet[i]), grey);
  }
}

void drawSheet(const PrintedSheet& sheet, const SheetGeometry& geometry,
               platform::PageCanvas& canvas) {
  canvas.startPage();
  drawLines(sheet, geometry, canvas, 0.0);
}

void drawPrintoutPages(const PrintoutSheets& printout, platform::PageCanvas& canvas) {
  const SheetGeometry geometry = sheetGeometry(printout.sheets, canvas);
  for (const PrintedSheet& sheet : printout.sheets) drawSheet(sheet, geometry, canvas);
}
