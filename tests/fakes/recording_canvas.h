#pragma once
// A page canvas for tests: keeps every drawing call with the page it went to, and has fixed
// font metrics and an A4 page unless a test sets others.

#include <string>
#include <vector>

#include "platform/print_job/page_canvas.h"

namespace platform {

struct DrawnText {
  int page = 0;  // from 1
  PagePoint at;
  double size = 0;
  std::string text;
  double grey = 0;
};

struct DrawnOutline {
  int page = 0;
  PagePoint from;
  PagePoint to;
  double radius = 0;
  double lineWidth = 0;
};

struct DrawnLine {
  int page = 0;
  PagePoint from;
  PagePoint to;
  double lineWidth = 0;
};

class RecordingCanvas : public PageCanvas {
 public:
  double pageWidth() const override { return width; }
  double pageHeight() const override { return height; }
  FontMetrics fontMetrics() const override { return metrics; }
  void startPage() override { ++pageCount; }
  void drawText(PagePoint at, double size, std::string_view text, double grey) override;
  void drawRoundedOutline(PagePoint from, PagePoint to, double radius, double lineWidth) override;
  void drawLine(PagePoint from, PagePoint to, double lineWidth) override;

  double width = 595.0;
  double height = 842.0;
  FontMetrics metrics{0.6, 1.2, 0.95};
  int pageCount = 0;
  std::vector<DrawnText> texts;
  std::vector<DrawnOutline> outlines;
  std::vector<DrawnLine> lines;
};

}  // namespace platform
