#pragma once
// The one interface between the program and the machine it runs on: the terminal, the printer
// and the clock. The real backend uses ncursesw; the fake one serves tests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text_screen.h"

namespace platform {

// A key as the keyboard delivers it: a character code, or the scan code of a key that has none.
struct KeyPress {
  std::uint8_t code = 0;
  bool extended = false;
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Brings the terminal up to date with the screen memory.
  virtual void present(const ScreenImage& screen) = 0;
  // The next key, waiting at most timeoutMs milliseconds (0: do not wait, negative: forever).
  virtual std::optional<KeyPress> readKey(int timeoutMs) = 0;
  virtual void bell() = 0;
  virtual bool monochrome() const = 0;
  virtual void setCursorShape(int startLine, int endLine) = 0;
  // Delivers one printout; on failure returns false and says why in failure.
  virtual bool print(std::string_view bytes, std::string& failure) = 0;
  virtual std::uint64_t clockSeed() = 0;
  [[noreturn]] virtual void endProgram(int exitCode, std::string_view message) = 0;
};

void installBackend(Backend& backend);
Backend& backend();

// The system clock in nanoseconds, the seed of the real backends.
std::uint64_t systemClockSeed();

}  // namespace platform
