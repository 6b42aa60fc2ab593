#pragma once
// Where keys come from.

#include <cstdint>
#include <optional>

namespace platform {

// A key as the keyboard delivers it: a typed character as its code point, or the scan code of a
// key that has no character.
struct KeyPress {
  char32_t code = 0;
  bool extended = false;
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The next key, waiting at most timeoutMs milliseconds (0: do not wait, negative: forever).
  virtual std::optional<KeyPress> readKey(int timeoutMs) = 0;
  // Throws away the keys typed so far that nobody has read yet.
  virtual void discardTypedKeys() = 0;
};

// The keyboard in use: a terminal's, that of a run without one, or a test's fake.
void installKeyboard(Keyboard& keyboard);
Keyboard& installedKeyboard();

}  // namespace platform
