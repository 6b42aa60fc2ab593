// The printout's sheets drawn on a recording canvas: one page a sheet, one font size for all,
// every line within the margins, and lines one box-glyph height apart so that the frame joins.

#include "print/pdf_pages.h"

#include <algorithm>
#include <string>

#include "fakes/recording_canvas.h"
#include "layout_fixture.h"
#include "print/page_layout.h"
#include "settings/settings.h"

namespace {

using platform::DrawnText;

std::size_t characters(const std::string& utf8) {
  std::size_t count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

struct PageCase {
  const char* name;
  double width;
  double height;
  int paperLength;
  bool large;
};

TEST_F(LayoutTest, EverySheetFitsItsPageInOneSize) {
  const PageCase cases[] = {
      {"A4, 12 x 12", 595.276, 841.89, 66, false},
      {"letter, 55 x 36 over three sheets", 612, 792, 66, true},
      {"A5, sheets of 26 lines", 419.53, 595.276, 26, false},
      {"a wide page, where the lines set the size", 1190.55, 841.89, 66, false},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.large) useLargePuzzle();
    settings.paperLength = static_cast<std::int16_t>(c.paperLength);
    printLines();
    platform::RecordingCanvas canvas;
    canvas.width = c.width;
    canvas.height = c.height;
    drawPrintoutPages(sheets, canvas);

    EXPECT_EQ(canvas.pageCount, static_cast<int>(sheets.sheets.size()));
    const double size = canvas.texts.front().size;
    const double pitch = canvas.metrics.boxHeight * size;
    const double margin = 15.0 * 72.0 / 25.4;
    std::size_t longestSheet = 0;
    for (const PrintedSheet& sheet : sheets.sheets)
      longestSheet = std::max(longestSheet, sheet.size());
    // The longest sheet may end in blank lines, which are not drawn.
    bool fillsWidthOrHeight =
        margin + static_cast<double>(longestSheet) * pitch > c.height - margin - 1e-6;
    for (const DrawnText& text : canvas.texts) {
      EXPECT_EQ(text.size, size) << text.text;
      EXPECT_GE(text.at.x, margin - 1e-9);
      const double right = text.at.x + characters(text.text) * canvas.metrics.advance * size;
      const double bottom = text.at.y - canvas.metrics.boxTop * size + pitch;
      EXPECT_LE(right, c.width - margin + 1e-9) << text.text;
      EXPECT_LE(bottom, c.height - margin + 1e-9) << text.text;
      fillsWidthOrHeight |= right > c.width - margin - 1e-6 || bottom > c.height - margin - 1e-6;
    }
    EXPECT_TRUE(fillsWidthOrHeight) << "the size could be larger";
  }
}

// The grid's lines, from the top edge to the bottom edge, follow one another at the height of
// the box glyph, so the vertical pieces meet.
TEST_F(LayoutTest, FrameLinesFollowEachOtherAtTheBoxGlyphHeight) {
  for (int style : {1, 2}) {
    SCOPED_TRACE("style " + std::to_string(style));
    useFrameStyle(style);
    printLines();
    platform::RecordingCanvas canvas;
    drawPrintoutPages(sheets, canvas);
    const auto& texts = canvas.texts;
    // Drawn: the dash line, the heading, the dash line, then the top edge and the 12 rows.
    const double pitch = canvas.metrics.boxHeight * texts.front().size;
    for (std::size_t i = 4; i <= 3 + 13; ++i) {
      EXPECT_NEAR(texts[i].at.y - texts[i - 1].at.y, pitch, 1e-9) << texts[i].text;
      EXPECT_EQ(texts[i].at.x, texts[i - 1].at.x);
    }
  }
}

}  // namespace
