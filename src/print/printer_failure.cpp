#include "print/printer_failure.h"

#include "platform/keys/console.h"
#include "platform/screen/text_screen.h"
#include "screen/keys.h"
#include "screen/screen_state.h"
#include "screen/windows.h"

namespace {

constexpr std::size_t reasonWidth = 56;
// The window grows downwards with the reason, to the bottom of the screen at most.
constexpr std::size_t mostReasonLines = 14;

// Only plain characters reach the screen.
std::string plainText(std::string_view text) {
  std::string plain;
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    plain += code >= 32 && code < 127 ? c : '?';
  }
  return plain;
}

}  // namespace

std::vector<std::string> wrappedReason(std::string_view reason, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  const std::string text = plainText(reason);
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    while (word.size() > width) {
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void showPrinterFailure(std::string_view reason) {
  screenState.keyLog.clear();
  platform::discardTypedKeys();
  std::vector<std::string> lines = wrappedReason(reason, reasonWidth);
  if (lines.size() > mostReasonLines) {
    lines.resize(mostReasonLines);
    lines.back().replace(reasonWidth - 3, std::string::npos, "...");
  }
  const int count = static_cast<int>(std::max<std::size_t>(lines.size(), 1));
  openWindow({10, 2, 71, 11 + count, 1, " PRINTER ERROR ", " Hit any key. "});
  platform::gotoXY(2, 1);
  platform::writeText("The MAZELOGRAF could not be printed:");
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    platform::gotoXY(2, 2 + i);
    platform::writeText(lines[static_cast<std::size_t>(i)]);
  }
  platform::gotoXY(2, 3 + count);
  platform::writeText("Check the printer and try again.");
  platform::gotoXY(2, 4 + count);
  platform::writeText("The number of the printer puzzle stays the same.");
  waitKey();
  closeWindow();
}
