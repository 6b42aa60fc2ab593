#pragma once
// The page canvas that makes a PDF document with cairo, in DejaVu Sans Mono (embedded, found
// through fontconfig), into a sink as its pages are done.

#include <cairo.h>

#include <string>

#include "platform/print_job/page_canvas.h"
#include "platform/print_job/set_document.h"

namespace platform {

class PdfCanvas final : public PageCanvas {
 public:
  // Pages of width x height points, their bytes into the sink.
  PdfCanvas(double width, double height, SetSink& sink);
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
  // The document's title, which may be set until it is finished.
  void setTitle(const std::string& title);
  // Ends the document; false with the reason when cairo could not make it.
  bool finish(std::string& failure);

 private:
  void drawGlyphRun(const std::vector<PlacedText>& pieces, double grey);
  static cairo_status_t pass(void* closure, const unsigned char* data, unsigned int length);
  FontMetrics measureFont();

  double width_;
  double height_;
  cairo_surface_t* surface_;
  cairo_t* context_;
  FontMetrics metrics_;
  SetSink& sink_;
  int pagesStarted_ = 0;
};

}  // namespace platform
