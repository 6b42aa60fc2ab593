#pragma once
// Turns what the terminal delivers into keys as the PC keyboard gave them: typed characters as
// their code points, and function keys (known to curses by name) as scan codes.

#include <optional>
#include <string_view>

#include "platform/keys/keyboard.h"

namespace platform {

// A typed character (Unicode). Empty when neither the keyboard of the PC had such a key nor any
// alphabet of a subject has the letter.
std::optional<KeyPress> decodeTypedCharacter(char32_t character);
// A function key by its curses name ("KEY_UP", "KEY_F(1)", "kHOM5"). Empty for keys without a
// PC equivalent.
std::optional<KeyPress> decodeFunctionKey(std::string_view keyName);

// What the characters that came at once after an Esc make, when the terminal's key table did
// not take them: the rest of an escape sequence ("[", parameters and a final character, or "O"
// and one character), not yet all of one, or no sequence at all. A sequence the table does not
// know is dropped whole, so that its characters do not act as keys.
enum class EscapeSequence { incomplete, complete, none };
EscapeSequence classifyAfterEscape(std::u32string_view following);

}  // namespace platform
