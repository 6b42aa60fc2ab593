#pragma once
// Nested framed windows on the text screen. Opening one saves the whole screen, the region and
// the cursor; closing the top one puts all three back, and takes the colours of the cell under
// the cursor.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/screen/text_screen.h"
#include "platform/text/alphabets.h"
#include "platform/text/fixed_string.h"

using WindowText = FixedString<79>;

struct TextWindow {
  platform::ScreenImage screen{};
  platform::ScreenRegion region;
  std::int16_t cursorColumn = 1;
  std::int16_t cursorRow = 1;
  friend bool operator==(const TextWindow&, const TextWindow&) = default;
};

inline constexpr int maxWindowDepth = 10;

struct WindowStack {
  std::array<std::unique_ptr<TextWindow>, maxWindowDepth + 1> windows;  // indexed from 1
  int windowDepth = 0;
  // The region the next window will save: the interior of the top window once one is open.
  platform::ScreenRegion currentRegion;
  bool ready = false;
  friend bool operator==(const WindowStack&, const WindowStack&) = default;
};

// A window to open: its corners in screen columns and rows, its frame style (1 single, 2 double
// line), and the title and footer centred in its top and bottom lines (" " for none). A title
// may hold a subject's text: it is in the text code of `titleAlphabet`; so is a footer in that
// of `footerAlphabet`.
struct WindowRequest {
  int windowLeft = 0;
  int windowTop = 0;
  int windowRight = 0;
  int windowBottom = 0;
  int windowStyle = 0;
  WindowText windowTitle = " ";
  WindowText windowFooter = " ";
  platform::AlphabetId titleAlphabet = platform::latinAlphabet;
  platform::AlphabetId footerAlphabet = platform::latinAlphabet;
};

// Opens the window on top of the stack; one that reaches past the screen's right or bottom edge
// moves left or up to fit.
void openWindow(const WindowRequest& window);
void closeWindow();
