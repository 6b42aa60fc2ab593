#pragma once
// The fixture of the configuration tests: the screen fixture, plus a way to read a dialog's text
// area by its own positions.

#include <cstdint>
#include <string>

#include "screen/screen_state.h"
#include "screen/windows.h"
#include "shell/wiring.h"
#include "support/screen_test.h"

// The screen cell of position (1, 1) in a window's text area.
struct AreaOrigin {
  int column;
  int row;
};

// The screen fixture with the layers connected, so that the dialogs that redraw the whole
// screen draw the title window and the main menu under the configuration menu.
class ConfigTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    connectLayers();
  }
  std::string areaText(AreaOrigin origin, int column, int row, int length) const {
    return fake.textAt(origin.column + column - 1, origin.row + row - 1, length);
  }
  std::uint8_t areaAttribute(AreaOrigin origin, int column, int row) const {
    return fake.attributeAt(origin.column + column - 1, origin.row + row - 1);
  }
  static int windowDepth() { return screenState.windowStack.windowDepth; }
};

// A text attribute: background in the high nibble, foreground (with blink 128) in the low bits.
constexpr std::uint8_t attribute(int foreground, int background) {
  return static_cast<std::uint8_t>(background * 16 + foreground);
}
