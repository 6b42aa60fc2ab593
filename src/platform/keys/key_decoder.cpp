#include "platform/keys/key_decoder.h"

#include <array>
#include <cstdint>

#include "platform/keys/key_codes.h"
#include "platform/text/alphabets.h"
#include "platform/text/cp437.h"

namespace platform {

namespace {

constexpr char32_t lineFeed = 10;

struct NamedKey {
  std::string_view name;
  KeyPress key;
};

constexpr KeyPress extendedKey(std::uint8_t scanCode) { return {scanCode, true}; }

// The keypad names (KEY_A1 and so on) are what some terminals send for the keypad's own
// Home, PgUp, End and PgDn keys. Descriptions of VT terminals give the sequences that terminals
// send today for Home and End to the Find and Select keys, which stood in their place.
constexpr std::array<NamedKey, 34> namedKeys{{
    {"KEY_BACKSPACE", {character::backspace, false}},
    {"KEY_ENTER", {character::enter, false}},
    {"KEY_UP", extendedKey(scan::up)},
    {"KEY_DOWN", extendedKey(scan::down)},
    {"KEY_LEFT", extendedKey(scan::left)},
    {"KEY_RIGHT", extendedKey(scan::right)},
    {"KEY_HOME", extendedKey(scan::home)},
    {"KEY_END", extendedKey(scan::end)},
    {"KEY_PPAGE", extendedKey(scan::pageUp)},
    {"KEY_NPAGE", extendedKey(scan::pageDown)},
    {"KEY_IC", extendedKey(scan::insert)},
    {"KEY_DC", extendedKey(scan::del)},
    {"KEY_A1", extendedKey(scan::home)},
    {"KEY_A3", extendedKey(scan::pageUp)},
    {"KEY_C1", extendedKey(scan::end)},
    {"KEY_C3", extendedKey(scan::pageDown)},
    {"KEY_FIND", extendedKey(scan::home)},
    {"KEY_SELECT", extendedKey(scan::end)},
    {"KEY_F(1)", extendedKey(scan::f1)},
    {"KEY_F(2)", extendedKey(scan::f2)},
    {"KEY_F(3)", extendedKey(scan::f3)},
    {"KEY_F(4)", extendedKey(scan::f4)},
    {"KEY_F(5)", extendedKey(scan::f5)},
    {"KEY_F(6)", extendedKey(scan::f6)},
    {"KEY_F(7)", extendedKey(scan::f7)},
    {"KEY_F(8)", extendedKey(scan::f8)},
    {"KEY_F(9)", extendedKey(scan::f9)},
    {"KEY_F(10)", extendedKey(scan::f10)},
    {"kHOM5", extendedKey(scan::ctrlHome)},
    {"kEND5", extendedKey(scan::ctrlEnd)},
    {"kPRV5", extendedKey(scan::ctrlPageUp)},
    {"kNXT5", extendedKey(scan::ctrlPageDown)},
    {"kLFT5", extendedKey(scan::ctrlLeft)},
    {"kRIT5", extendedKey(scan::ctrlRight)},
}};

}  // namespace

std::optional<KeyPress> decodeTypedCharacter(char32_t character) {
  // Terminals send either line end for Enter, and either backspace code for Backspace.
  namespace typed = platform::character;
  if (character == typed::enter || character == lineFeed) return KeyPress{typed::enter, false};
  if (character == typed::backspace || character == typed::del) {
    return KeyPress{typed::backspace, false};
  }
  // Code 0 would read as the first half of a function key.
  if (character == 0) return std::nullopt;
  if (character < 128) return KeyPress{character, false};
  // Beyond ASCII the upper half of the code page and the letters of the subjects' alphabets are
  // typed characters; a picture character of the code page's lower half would act as a control
  // key.
  if (unicodeToCp437(character) < 128 && !isLetterOfSomeAlphabet(character)) return std::nullopt;
  return KeyPress{character, false};
}

std::optional<KeyPress> decodeFunctionKey(std::string_view keyName) {
  for (const NamedKey& named : namedKeys) {
    if (named.name == keyName) return named.key;
  }
  return std::nullopt;
}

EscapeSequence classifyAfterEscape(std::u32string_view following) {
  if (following.empty()) return EscapeSequence::incomplete;
  const auto isFinal = [](char32_t c) { return c >= 0x40 && c <= 0x7E; };
  if (following.front() == U'O') {
    if (following.size() == 1) return EscapeSequence::incomplete;
    return following.size() == 2 && isFinal(following[1]) ? EscapeSequence::complete
                                                          : EscapeSequence::none;
  }
  if (following.front() != U'[') return EscapeSequence::none;
  for (std::size_t i = 1; i < following.size(); ++i) {
    const char32_t c = following[i];
    if (isFinal(c))
      return i + 1 == following.size() ? EscapeSequence::complete : EscapeSequence::none;
    if (c < 0x20 || c > 0x3F) return EscapeSequence::none;  // neither parameter nor intermediate
  }
  return EscapeSequence::incomplete;
}

}  // namespace platform
