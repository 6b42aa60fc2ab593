#pragma once
// The page canvas that makes a PDF document in memory with cairo, in DejaVu Sans Mono (embedded,
// found through fontconfig).

#include <cairo.h>

#include <string>

#include "platform/print_job/page_canvas.h"

namespace platform {

class PdfCanvas final : public PageCanvas {
 public:
  // Pages of width x height points; the document's title as given.
  PdfCanvas(double width, double height, const std::string& title);
  PdfCanvas(const PdfCanvas&) = delete;
  PdfCanvas& operator=(const PdfCanvas&) = delete;
  ~PdfCanvas() override;

  double pageWidth() const override { return width_; }
  double pageHeight() const override { return height_; }
  FontMetrics fontMetrics() const override { return metrics_; }
  void startPage() override;
  void drawText(PagePoint at, double size, std::string_view text, double grey) override;
  void drawTexts(const std::vector<PlacedText>& pieces, double size) override;
  void drawRoundedOutline(PagePoint from, PagePoint to, double radius, double lineWidth) override;
  void drawLine(PagePoint from, PagePoint to, double lineWidth) override;

  // Whether fontconfig has the font; when not, the reason names it and its package.
  static bool hasFont(std::string& failure);
  // Ends the document and gives its bytes; false with the reason when cairo could not make it.
  bool finish(std::string& pdf, std::string& failure);

 private:
  void drawGlyphRun(const std::vector<PlacedText>& pieces, double grey);
  static cairo_status_t collect(void* closure, const unsigned char* data, unsigned int length);
  FontMetrics measureFont();

  double width_;
  double height_;
  cairo_surface_t* surface_;
  cairo_t* context_;
  FontMetrics metrics_;
  std::string bytes_;
  int pagesStarted_ = 0;
};

}  // namespace platform
