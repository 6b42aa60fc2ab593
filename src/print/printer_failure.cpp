/*
 * Shows why a printout failed in a window that grows with the text. The reason is first reduced to
 * characters the screen can show, then wrapped, then divided into pages of mostReasonLines. The
 * window's height is set once, from the first page, so later pages are drawn over the same rows.
 */
#include "print/printer_failure.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/keys/key_codes.h"
#include "platform/screen/text_screen.h"
#include "platform/text/alphabets.h"
#include "platform/text/cp437.h"
#include "platform/text/utf8.h"
#include "screen/keys.h"
#include "screen/windows.h"

namespace {

constexpr std::size_t reasonWidth = 56;
// The window grows downwards with the reason, to the bottom of the screen at most; a longer
// reason is shown a page at a time.
constexpr std::size_t mostReasonLines = 14;

// Characters of code page 437 and the letters of the alphabets (a Cyrillic letter that a code
// page 437 printer lacks) show as themselves; control characters would act on the screen.
bool shownAsItIs(char32_t c) {
  if (c < 128) return c >= 32 && c != 127;
  return platform::unicodeToCp437(c) >= 128 || platform::isLetterOfSomeAlphabet(c);
}

std::u32string plainText(std::string_view text) {
  std::u32string plain;
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<platform::Utf8Character> c = platform::firstUtf8Character(text.substr(i));
    // A byte that starts no valid character becomes one question mark and is stepped over singly,
    // so the loop always advances.
    plain += c && shownAsItIs(c->character) ? c->character : U'?';
    i += c ? c->length : 1;
  }
  return plain;
}

void showReasonPage(const std::vector<std::u32string>& lines, std::size_t page, std::size_t pages) {
  platform::gotoXY(2, 1);
  std::string heading = "The MAZELOGRAF could not be printed:";
  if (pages > 1)
    heading += " (page " + std::to_string(page + 1) + " of " + std::to_string(pages) + ")";
  platform::writeText(heading);
  for (std::size_t i = 0; i < mostReasonLines && i < lines.size(); ++i) {
    const std::size_t index = page * mostReasonLines + i;
    std::u32string line = index < lines.size() ? lines[index] : U"";
    line.resize(reasonWidth, U' ');
    platform::gotoXY(2, 2 + static_cast<int>(i));
    platform::writeCharacters(line);
  }
}

// PgUp and PgDn turn the pages; any other key closes the window.
void waitForClosingKey(const std::vector<std::u32string>& lines, std::size_t pages) {
  std::size_t page = 0;
  for (;;) {
    // A first read of 0 announces a special key, whose scan code is the next read.
    if (readKeyDirect() != 0) return;
    const char scan = readKeyDirect();
    if (scan == platform::scan::pageDown && page + 1 < pages) {
      showReasonPage(lines, ++page, pages);
    } else if (scan == platform::scan::pageUp && page > 0) {
      // Page keys at either end fall through both tests and are ignored rather than closing the
      // window.
      showReasonPage(lines, --page, pages);
    } else if (scan != platform::scan::pageDown && scan != platform::scan::pageUp) {
      return;
    }
  }
}

}  // namespace

std::vector<std::u32string> wrappedReason(std::string_view reason, std::size_t width) {
  std::vector<std::u32string> lines;
  std::u32string line;
  std::size_t start = 0;
  const std::u32string text = plainText(reason);
  while (start < text.size()) {
    std::size_t end = text.find(U' ', start);
    if (end == std::u32string::npos) end = text.size();
    std::u32string word = text.substr(start, end - start);
    start = end + 1;
    // The 1 is the space between words. A word longer than the width always ends the current line
    // here, so its pieces below come out in order.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    // A word of 130 characters at width 56 gives two full lines, and its last 18 characters begin
    // the next line.
    while (word.size() > width) {
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    line += (line.empty() ? U"" : U" ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void showPrinterFailure(std::string_view reason) {
  // Keys typed before the window opens would otherwise close it unread.
  forgetTypedKeys();
  const std::vector<std::u32string> lines = wrappedReason(reason, reasonWidth);
  // Rounds up: 20 lines give 33 / 14 = 2 pages. An empty reason gives 0, raised to 1.
  const std::size_t pages =
      std::max<std::size_t>(1, (lines.size() + mostReasonLines - 1) / mostReasonLines);
  // Also places the two closing sentences, so it is at least 1 even without a reason.
  const int count = static_cast<int>(std::clamp<std::size_t>(lines.size(), 1, mostReasonLines));
  openWindow({10, 2, 71, 11 + count, 1, " PRINTER ERROR ",
              pages > 1 ? " PgUp, PgDn: more. Any other key closes. " : " Hit any key. "});
  showReasonPage(lines, 0, pages);
  platform::gotoXY(2, 3 + count);
  platform::writeText("Check the printer and try again.");
  platform::gotoXY(2, 4 + count);
  platform::writeText("The number of the printer puzzle stays the same.");
  waitForClosingKey(lines, pages);
  closeWindow();
}
