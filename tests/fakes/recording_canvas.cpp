/*
 * Appends each drawing call to the list of its kind with the current pageCount, so a call made
 * before the first startPage is kept under page 0.
 */
#include "fakes/recording_canvas.h"

namespace platform {

void RecordingCanvas::drawText(PagePoint at, double size, std::string_view text, double grey) {
  texts.push_back({pageCount, at, size, std::string(text), grey});
}

void RecordingCanvas::drawRoundedOutline(PagePoint from, PagePoint to, double radius,
                                         double lineWidth) {
  outlines.push_back({pageCount, from, to, radius, lineWidth});
}

void RecordingCanvas::drawLine(PagePoint from, PagePoint to, double lineWidth) {
  lines.push_back({pageCount, from, to, lineWidth});
}

}  // namespace platform
