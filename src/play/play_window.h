#pragma once
// Opening a window of the screen puzzle through the window request fields, as every dialog does.

#include <cstdint>
#include <string_view>

#include "screen/windows.h"

inline void openPlayWindow(int left, int top, int right, int bottom, int style,
                           std::string_view title, std::string_view footer) {
  windowLeft = static_cast<std::int16_t>(left);
  windowTop = static_cast<std::int16_t>(top);
  windowRight = static_cast<std::int16_t>(right);
  windowBottom = static_cast<std::int16_t>(bottom);
  windowStyle = static_cast<std::int16_t>(style);
  windowTitle = title;
  windowFooter = footer;
  openRequestedWindow();
}
