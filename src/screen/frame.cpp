/*
 * Draws a box from the outside in: the rectangle is cleared in the frame colours, the border goes
 * on, then title and footer with their separators, and last the text area is cleared in the text
 * colours. The region narrows on the way, so one screen row has different numbers at different
 * steps. Colours and region stay set on return for whatever is written next.
 */
#include "screen/frame.h"

#include <string>

#include "platform/screen/presentation.h"
#include "platform/screen/text_screen.h"
#include "screen/subject_text.h"
#include "settings/line_pieces.h"

using namespace platform;

void useColours(const ColourPair& pair) {
  setForeground(pair.foreground);
  setBackground(pair.background);
}

namespace {

bool isNone(std::string_view text) { return text == " "; }

// Pads with a space in front, then one behind, in turn, until the text is `width` long.
std::string centred(std::string_view text, int width) {
  std::string out(text);
  bool front = true;
  // Text already `width` long or longer comes back uncut. "ABC" in a width of 6 becomes "  ABC ",
  // the odd space in front.
  while (static_cast<int>(out.size()) < width) {
    if (front) {
      out.insert(out.begin(), ' ');
    } else {
      out.push_back(' ');
    }
    front = !front;
  }
  return out;
}

void writeHorizontalRun(int column, int row, int count, char piece) {
  // A negative count would turn into a huge length in std::string.
  if (count > 0) writeAt(column, row, std::string(count, piece));
}

void writePiece(int column, int row, char piece) {
  writeAt(column, row, std::string_view(&piece, 1));
}

void drawBorder(int width, int height, const LinePieces& p, int titleSeparatorRow,
                int footerSeparatorRow) {
  writePiece(1, 1, p.topLeft);
  writeHorizontalRun(2, 1, width - 2, p.horizontal);
  writePiece(width, 1, p.topRight);
  for (int row = 2; row < height; ++row) {
    // A separator row of 0 means none, as the loop starts at row 2.
    const bool separator = row == titleSeparatorRow || row == footerSeparatorRow;
    writePiece(1, row, separator ? p.leftTee : p.vertical);
    writePiece(width, row, separator ? p.rightTee : p.vertical);
  }
  writePiece(1, height, p.bottomLeft);
  writeHorizontalRun(2, height, width - 2, p.horizontal);
  writePiece(width, height, p.bottomRight);
}

void drawHeadingLine(int interiorRow, std::string_view text, AlphabetId alphabet, int width,
                     char horizontal, int separatorRow, int separatorLength) {
  useColours(settings.headingColours);
  writeSubjectTextAt(2, interiorRow, centred(text, width), alphabet);
  useColours(settings.frameColours);
  writeHorizontalRun(1, separatorRow, separatorLength, horizontal);
}

}  // namespace

void drawFrame(int left, int top, int right, int bottom, int style, std::string_view title,
               std::string_view footer, AlphabetId titleAlphabet, AlphabetId footerAlphabet) {
  // This changes the shared settings, so later frames are drawn in 7 on 0 too.
  if (isMonochromeScreen()) settings.frameColours = {7, 0};
  useColours(settings.frameColours);
  if (bottom - top > 2 && right - left > 2) {
    setRegion(left, top, right, bottom);
    clearRegion();
  }
  const bool hasTitle = !isNone(title);
  const bool hasFooter = !isNone(footer);
  const int textTop = hasTitle ? top + 3 : top + 1;
  const int textBottom = hasFooter ? bottom - 3 : bottom - 1;
  if (style == 0) return;

  const LinePieces& pieces = style == 1 ? singleLine : doubleLine;
  const int height = bottom - top + 1;
  // The border is one column narrower than the region: for left 10 and right 50 its edges stand in
  // screen columns 10 and 49.
  drawBorder(right - left, height, pieces, hasTitle ? 3 : 0, hasFooter ? height - 2 : 0);

  if ((bottom - 1) - (top + 1) >= 2 && (right - 1) - (left + 1) >= 2) {
    setRegion(left + 1, top + 1, right - 1, bottom - 1);
  }
  // For left 10 and right 50 the heading fills screen columns 12 to 47 and the separator 11 to 48,
  // just short of the border at 49.
  const int headingWidth = right - left - 4;
  const int separatorLength = right - left - 2;
  if (hasTitle) {
    drawHeadingLine(1, title, titleAlphabet, headingWidth, pieces.horizontal, 2, separatorLength);
  }
  if (hasFooter) {
    drawHeadingLine(bottom - top - 1, footer, footerAlphabet, headingWidth, pieces.horizontal,
                    bottom - top - 2, separatorLength);
  }
  if (textBottom - textTop >= 2 && (right - 2) - (left + 2) >= 2) {
    setRegion(left + 2, textTop, right - 3, textBottom);
    useColours(settings.textColours);
    clearRegion();
  }
}
