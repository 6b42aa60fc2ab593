#include "screen/windows.h"

#include <new>

#include "platform/screen/program_end.h"
#include "platform/screen/text_screen.h"
#include "screen/frame.h"
#include "screen/screen_state.h"

using namespace platform;

namespace {

constexpr int screenRightEdge = platform::screenColumnCount;
constexpr int screenBottomEdge = platform::screenRowCount;

void setUpWindowSystem(WindowStack& windowStack) {
  windowStack.currentRegion = {1, 1, screenRightEdge, screenBottomEdge};
  windowStack.windowDepth = 0;
  windowStack.ready = true;
}

[[noreturn]] void stopNestedTooDeep() {
  constexpr std::string_view message = " Windows nested too deep ";
  writeChar('\a');
  writeLine(message);
  endProgram(0, message);
}

// Without memory for a window's saved screen the program cannot go on safely; it ends the way
// the other internal limits do, with the terminal given back, but reports the failure.
[[noreturn]] void stopWithoutMemory() { endProgram(1, " Not enough memory for a window "); }

}  // namespace

void openWindow(const WindowRequest& window) {
  WindowStack& windowStack = screenState.windowStack;
  if (!windowStack.ready) setUpWindowSystem(windowStack);
  if (++windowStack.windowDepth > maxWindowDepth) stopNestedTooDeep();

  std::unique_ptr<TextWindow> saved(new (std::nothrow) TextWindow);
  if (!saved) stopWithoutMemory();
  saved->screen = screenMemory();
  saved->region = windowStack.currentRegion;
  saved->cursorColumn = static_cast<std::int16_t>(cursorColumn());
  saved->cursorRow = static_cast<std::int16_t>(cursorRow());
  windowStack.windows[windowStack.windowDepth] = std::move(saved);

  int left = window.windowLeft, top = window.windowTop;
  int right = window.windowRight, bottom = window.windowBottom;
  if (right > screenRightEdge) {
    left -= right - screenRightEdge;
    right = screenRightEdge;
  }
  if (bottom > screenBottomEdge) {
    top -= bottom - screenBottomEdge;
    bottom = screenBottomEdge;
  }
  drawFrame(left, top, right, bottom, window.windowStyle, window.windowTitle, window.windowFooter,
            window.titleAlphabet, window.footerAlphabet);
  windowStack.currentRegion = {left + 1, top + 1, right - 1, bottom - 1};
}

void closeWindow() {
  WindowStack& windowStack = screenState.windowStack;
  std::unique_ptr<TextWindow> saved = std::move(windowStack.windows[windowStack.windowDepth]);
  screenMemory() = saved->screen;
  const ScreenRegion& r = saved->region;
  setRegion(r.left, r.top, r.right, r.bottom);
  gotoXY(saved->cursorColumn, saved->cursorRow);
  // The window below takes up where it was: its interior is again the region the next window
  // saves, so every dialog it opens gives it back the same region.
  windowStack.currentRegion = r;
  const std::uint8_t attribute = cellAt(cursorScreenColumn(), cursorScreenRow()).attribute;
  setForeground(attribute & 0x0F);
  setBackground(attribute / 16);
  --windowStack.windowDepth;
}
