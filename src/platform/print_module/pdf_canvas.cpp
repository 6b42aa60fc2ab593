#include "platform/print_module/pdf_canvas.h"

#include <cairo-pdf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

constexpr const char* fontFamily = "DejaVu Sans Mono";
constexpr double measuringSize = 1000.0;
constexpr const char* boxVertical = "\u2502";

// Cairo and fontconfig keep caches for the whole run; giving them back at exit keeps the leak
// check of the sanitizer builds clean.
void releaseCachesAtExit() {
  static const bool registered = [] {
    std::atexit([] {
      cairo_debug_reset_static_data();
      FcFini();
    });
    return true;
  }();
  (void)registered;
}

}  // namespace

PdfCanvas::PdfCanvas(double width, double height, SetSink& sink)
    : width_(width), height_(height), sink_(sink) {
  releaseCachesAtExit();
  surface_ = cairo_pdf_surface_create_for_stream(&PdfCanvas::pass, this, width, height);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "mazelograf");
  context_ = cairo_create(surface_);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(context_, options);
  cairo_font_options_destroy(options);
  cairo_select_font_face(context_, fontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  metrics_ = measureFont();
}

PdfCanvas::~PdfCanvas() {
  cairo_destroy(context_);
  cairo_surface_destroy(surface_);
}

FontMetrics PdfCanvas::measureFont() {
  cairo_set_font_size(context_, measuringSize);
  cairo_text_extents_t box;
  cairo_text_extents(context_, boxVertical, &box);
  cairo_text_extents_t letter;
  cairo_text_extents(context_, "M", &letter);
  return {letter.x_advance / measuringSize, box.height / measuringSize,
          -box.y_bearing / measuringSize};
}

cairo_status_t PdfCanvas::pass(void* closure, const unsigned char* data, unsigned int length) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), length);
  return static_cast<PdfCanvas*>(closure)->sink_.append(bytes) ? CAIRO_STATUS_SUCCESS
                                                               : CAIRO_STATUS_WRITE_ERROR;
}

// Cairo writes the document's information at its end.
void PdfCanvas::setTitle(const std::string& title) {
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
}

// Cairo's surface already holds the first page; every later one follows the one shown.
void PdfCanvas::startPage() {
  if (pagesStarted_++ > 0) cairo_show_page(context_);
}

void PdfCanvas::drawText(PagePoint at, double size, std::string_view text, double grey) {
  cairo_set_source_rgb(context_, grey, grey, grey);
  cairo_set_font_size(context_, size);
  cairo_move_to(context_, at.x, at.y);
  const std::string terminated(text);
  cairo_show_text(context_, terminated.c_str());
}

// One run of glyphs for the pieces of each grey: cairo's PDF output then handles one text object
// where it spent most of its time joining the regions of many.
void PdfCanvas::drawTexts(const std::vector<PlacedText>& pieces, double size) {
  cairo_set_font_size(context_, size);
  std::vector<double> greys;
  for (const PlacedText& piece : pieces) {
    if (std::find(greys.begin(), greys.end(), piece.grey) == greys.end())
      greys.push_back(piece.grey);
  }
  for (const double grey : greys) drawGlyphRun(pieces, grey);
}

// The pieces of the grey as one run of glyphs, each glyph where its piece places it and each
// piece's characters kept with its glyphs, so that a reader extracts the same text.
void PdfCanvas::drawGlyphRun(const std::vector<PlacedText>& pieces, double grey) {
  cairo_scaled_font_t* font = cairo_get_scaled_font(context_);
  std::string text;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  for (const PlacedText& piece : pieces) {
    if (piece.grey != grey) continue;
    cairo_glyph_t* pieceGlyphs = nullptr;
    int glyphCount = 0;
    cairo_text_cluster_t* pieceClusters = nullptr;
    int clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    if (cairo_scaled_font_text_to_glyphs(font, piece.at.x, piece.at.y, piece.text.data(),
                                         static_cast<int>(piece.text.size()), &pieceGlyphs,
                                         &glyphCount, &pieceClusters, &clusterCount,
                                         &flags) != CAIRO_STATUS_SUCCESS)
      continue;
    text.append(piece.text);
    glyphs.insert(glyphs.end(), pieceGlyphs, pieceGlyphs + glyphCount);
    clusters.insert(clusters.end(), pieceClusters, pieceClusters + clusterCount);
    cairo_glyph_free(pieceGlyphs);
    cairo_text_cluster_free(pieceClusters);
  }
  cairo_set_source_rgb(context_, grey, grey, grey);
  cairo_show_text_glyphs(context_, text.data(), static_cast<int>(text.size()), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.data(),
                         static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
}

void PdfCanvas::drawRoundedOutline(PagePoint from, PagePoint to, double radius, double lineWidth) {
  const double angle = std::atan2(to.y - from.y, to.x - from.x);
  const double quarter = M_PI / 2;
  cairo_new_path(context_);
  cairo_arc(context_, to.x, to.y, radius, angle - quarter, angle + quarter);
  cairo_arc(context_, from.x, from.y, radius, angle + quarter, angle + 3 * quarter);
  cairo_close_path(context_);
  cairo_set_source_rgb(context_, 0, 0, 0);
  cairo_set_line_width(context_, lineWidth);
  cairo_stroke(context_);
}

void PdfCanvas::drawLine(PagePoint from, PagePoint to, double lineWidth) {
  cairo_new_path(context_);
  cairo_move_to(context_, from.x, from.y);
  cairo_line_to(context_, to.x, to.y);
  cairo_set_source_rgb(context_, 0, 0, 0);
  cairo_set_line_width(context_, lineWidth);
  cairo_set_line_cap(context_, CAIRO_LINE_CAP_SQUARE);
  cairo_stroke(context_);
  cairo_set_line_cap(context_, CAIRO_LINE_CAP_BUTT);
}

// Fontconfig offers some other font where the one asked for is missing; the PDF would then be
// drawn in whatever that is.
bool PdfCanvas::hasFont(std::string& failure) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(fontFamily));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* family = nullptr;
  const bool found = match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                     std::strcmp(reinterpret_cast<const char*>(family), fontFamily) == 0;
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  if (!found)
    failure = std::string("Cannot make the PDF: the font ") + fontFamily +
              " is not installed (Debian package fonts-dejavu-core)";
  return found;
}

bool PdfCanvas::finish(std::string& failure) {
  cairo_show_page(context_);
  cairo_surface_finish(surface_);
  const cairo_status_t status = cairo_surface_status(surface_);
  if (status != CAIRO_STATUS_SUCCESS) {
    failure = std::string("Cannot make the PDF: ") + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace platform
