#pragma once
// The drawing interface of printed pages: text in one monospaced font and rounded outlines, in
// points from the top-left corner of the page. Cairo draws it into a PDF; a recording canvas
// keeps what was drawn for tests.

#include <string_view>
#include <vector>

namespace platform {

struct PagePoint {
  double x = 0;
  double y = 0;
};

// A rectangle of the page, from its top-left corner.
struct PageArea {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// A piece of text, where its baseline starts and its grey.
struct PlacedText {
  PagePoint at;
  std::string_view text;
  double grey = 0;
};

// The monospaced font at a size of one point.
struct FontMetrics {
  double advance = 0;    // width of every character
  double boxHeight = 0;  // height of the vertical box-drawing line, from its top to its bottom
  double boxTop = 0;     // from the top of that line down to the baseline
};

class PageCanvas {
 public:
  virtual ~PageCanvas() = default;
  virtual double pageWidth() const = 0;
  virtual double pageHeight() const = 0;
  virtual FontMetrics fontMetrics() const = 0;
  // Begins the next page; the first drawing needs one begun.
  virtual void startPage() = 0;
  // UTF-8 text whose baseline starts at `at`, in the given size and grey (0 black, 1 white).
  virtual void drawText(PagePoint at, double size, std::string_view text, double grey) = 0;
  // Pieces of one size, as drawText draws them one by one in their order; a canvas that can
  // draws those of each grey in one go.
  virtual void drawTexts(const std::vector<PlacedText>& pieces, double size) {
    for (const PlacedText& piece : pieces) drawText(piece.at, size, piece.text, piece.grey);
  }
  // The outline of the segment from `from` to `to` widened by `radius` on every side, with
  // round ends: a stroked line of `lineWidth`.
  virtual void drawRoundedOutline(PagePoint from, PagePoint to, double radius,
                                  double lineWidth) = 0;
  // A straight black line of `lineWidth`, with square ends.
  virtual void drawLine(PagePoint from, PagePoint to, double lineWidth) = 0;
};

}  // namespace platform
