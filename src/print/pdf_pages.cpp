#include "print/pdf_pages.h"

#include <algorithm>

#include "platform/text/cp437_text.h"

namespace {

std::size_t longestLine(const std::vector<PrintedSheet>& sheets) {
  std::size_t longest = 1;
  for (const PrintedSheet& sheet : sheets) {
    for (const std::string& line : sheet) longest = std::max(longest, line.size());
  }
  return longest;
}

std::size_t longestSheet(const std::vector<PrintedSheet>& sheets) {
  std::size_t longest = 1;
  for (const PrintedSheet& sheet : sheets) longest = std::max(longest, sheet.size());
  return longest;
}

bool blankLine(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

}  // namespace

SheetGeometry sheetGeometry(const std::vector<PrintedSheet>& sheets,
                            const platform::PageCanvas& canvas) {
  const platform::FontMetrics font = canvas.fontMetrics();
  const double usableWidth = canvas.pageWidth() - 2 * pageMarginPoints;
  const double usableHeight = canvas.pageHeight() - 2 * pageMarginPoints;
  const double characters = static_cast<double>(longestLine(sheets));
  const double lines = static_cast<double>(longestSheet(sheets));
  SheetGeometry geometry;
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
    const platform::PagePoint at{
        geometry.left, geometry.top + static_cast<double>(i) * geometry.pitch + geometry.baseline};
    canvas.drawText(at, geometry.fontSize, platform::cp437TextToUtf8(sheet[i]), grey);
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
