#pragma once
// The display and keyboard of a run without a terminal: the screen memory is kept but shown
// nowhere, there is no keyboard, and the end's message goes to standard error.

#include <optional>
#include <string>
#include <string_view>

#include "platform/keys/keyboard.h"
#include "platform/screen/display.h"

namespace platform {

class HeadlessBackend final : public Display, public Keyboard {
 public:
  void present(const ScreenImage&, std::optional<CellPosition>) override {}
  // Nobody is there to answer: a look for keys typed ahead finds none (the word list editor's
  // work looks between its steps), and a wait for a key ends the run with exit code 1.
  std::optional<KeyPress> readKey(int timeoutMs) override;
  void discardTypedKeys() override {}
  void bell() override {}
  bool monochrome() const override { return true; }
  // Nothing is shown, so nothing is out of place.
  bool showsInOneCell(char32_t) const override { return true; }
  void setCursorShape(int, int) override {}
  [[noreturn]] void endProgram(int exitCode, std::string_view message) override;
};

}  // namespace platform
