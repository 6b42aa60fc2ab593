#pragma once
// Turns what the terminal delivers into keys as the PC keyboard gave them: typed characters as
// their code page 437 codes, and function keys (known to curses by name) as scan codes.

#include <optional>
#include <string_view>

#include "platform/backend.h"

namespace platform {

// A typed character (Unicode). Empty when the keyboard of the PC had no such key.
std::optional<KeyPress> decodeTypedCharacter(char32_t character);
// A function key by its curses name ("KEY_UP", "KEY_F(1)", "kHOM5"). Empty for keys without a
// PC equivalent.
std::optional<KeyPress> decodeFunctionKey(std::string_view keyName);

}  // namespace platform
