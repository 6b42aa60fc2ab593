#include "platform/console.h"

#include <cstdlib>
#include <optional>

#include "platform/backend.h"

namespace platform {
namespace {

// How long a poll may sleep when it follows an empty poll with nothing drawn in between: long
// enough that a menu waiting for a key costs no processor time, short enough to go unnoticed.
constexpr int idlePollMilliseconds = 10;

struct KeyboardState {
  std::optional<std::uint8_t> pendingScanCode;
  bool lastPollEmpty = false;
  std::uint64_t writesAtLastPoll = 0;
  // The memory as last presented: windows restore the screen by copying it back whole, which
  // the write count does not see.
  std::optional<ScreenImage> presented;
};

KeyboardState keyboard;

void presentIfChanged() {
  if (keyboard.presented == screenMemory()) return;
  backend().present(screenMemory());
  keyboard.presented = screenMemory();
}

std::uint8_t deliver(const KeyPress& key) {
  if (!key.extended) return key.code;
  keyboard.pendingScanCode = key.code;
  return 0;
}

}  // namespace

std::uint8_t directConsoleInput() {
  if (keyboard.pendingScanCode) {
    const std::uint8_t code = *keyboard.pendingScanCode;
    keyboard.pendingScanCode.reset();
    return code;
  }
  const bool idle = keyboard.lastPollEmpty && screenWriteCount() == keyboard.writesAtLastPoll;
  presentIfChanged();
  const std::optional<KeyPress> key = backend().readKey(idle ? idlePollMilliseconds : 0);
  keyboard.lastPollEmpty = !key;
  keyboard.writesAtLastPoll = screenWriteCount();
  return key ? deliver(*key) : 0;
}

std::uint8_t readKeyBlocking() {
  if (keyboard.pendingScanCode) return directConsoleInput();
  presentIfChanged();
  const std::optional<KeyPress> key = backend().readKey(-1);
  keyboard.lastPollEmpty = false;
  return key ? deliver(*key) : 0;
}

void ringBell() { backend().bell(); }

bool isMonochromeScreen() { return backend().monochrome(); }

void setCursorShape(int startLine, int endLine) { backend().setCursorShape(startLine, endLine); }

void endProgram(int exitCode, std::string_view message) {
  presentIfChanged();
  backend().endProgram(exitCode, message);
  std::abort();  // a backend that returned from ending the program
}

void resetKeyboard() { keyboard = KeyboardState{}; }

}  // namespace platform
