#pragma once
// Nested framed windows on the text screen. Opening one saves the whole screen, the region and
// the cursor; closing the top one puts all three back, and takes the colours of the cell under
// the cursor.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/screen/text_screen.h"
#include "platform/text/fixed_string.h"
#include "settings/settings.h"

using WindowText = FixedString<79>;

struct TextWindow {
  platform::ScreenImage screen{};
  platform::ScreenRegion region;
  std::int16_t cursorColumn = 1;
  std::int16_t cursorRow = 1;
};

inline constexpr int maxWindowDepth = 10;

struct WindowStack {
  std::array<std::unique_ptr<TextWindow>, maxWindowDepth + 1> windows;  // indexed from 1
  int windowDepth = 0;
  // The region the next window will save: the interior of the top window once one is open.
  platform::ScreenRegion currentRegion;
  bool ready = false;
};
extern WindowStack windowStack;

// The window request fields: callers store the window they want here and pass them on.
extern std::int16_t windowLeft, windowTop, windowRight, windowBottom, windowStyle;
extern WindowText windowTitle, windowFooter;

void openWindow(int left, int top, int right, int bottom, int style, std::string_view title,
                std::string_view footer);
// Opens the window described by the request fields.
void openRequestedWindow();
// Stores the window in the request fields and opens it, as every dialog does.
void requestWindow(int left, int top, int right, int bottom, int style, std::string_view title,
                   std::string_view footer);
void closeWindow();
void drawFrame(int left, int top, int right, int bottom, int style, std::string_view title,
               std::string_view footer);
// Closes every open window, down to an empty stack.
void closeAllWindows();

// Makes a colour pair of the settings the current text colours.
void useColours(const ColourPair& pair);
