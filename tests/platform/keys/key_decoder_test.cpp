#include "platform/keys/key_decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/keys/key_codes.h"

namespace {

using platform::KeyPress;

// Makes a mismatch readable in the test output: {72, true} gives "extended 72", {8, false} gives
// "8" and an empty optional gives "dropped".
std::string describe(const std::optional<KeyPress>& key) {
  if (!key) return "dropped";
  return (key->extended ? "extended " : "") + std::to_string(key->code);
}

// The typed value is a Unicode code point and the expected code a code page 437 byte, so the two
// differ outside ASCII: ü is 252 when typed and 0x81, or 129, when decoded.
struct TypedCase {
  char32_t typed;
  std::optional<KeyPress> expected;
};

TEST(KeyDecoder, TypedCharactersOfThePcOrOfAnAlphabetArriveAsTheirCodePoints) {
  const TypedCase cases[] = {
      {U'a', KeyPress{'a', false}},
      {U'Z', KeyPress{'Z', false}},
      {U'5', KeyPress{'5', false}},
      {U' ', KeyPress{' ', false}},
      {U'~', KeyPress{'~', false}},
      {13, KeyPress{13, false}},  // Enter as carriage return
      {10, KeyPress{13, false}},  // Enter as line feed
      {127, KeyPress{8, false}},  // Backspace as DEL
      {8, KeyPress{8, false}},    // Backspace as Ctrl-H
      {9, KeyPress{9, false}},    // Tab
      {27, KeyPress{27, false}},  // Esc
      {1, KeyPress{1, false}},    // Ctrl-A
      {3, KeyPress{3, false}},    // Ctrl-C is an ordinary key
      {24, KeyPress{24, false}},  // Ctrl-X
      {26, KeyPress{26, false}},  // Ctrl-Z
      {0, std::nullopt},          // would look like half a function key
      {U'ü', KeyPress{U'ü', false}},
      {U'é', KeyPress{U'é', false}},
      {U'Ä', KeyPress{U'Ä', false}},
      {U'ß', KeyPress{U'ß', false}},
      {U'£', KeyPress{U'£', false}},  // in code page 437, of no alphabet
      {U'λ', KeyPress{U'λ', false}},  // Greek, not in code page 437
      {U'Ж', KeyPress{U'Ж', false}},  // Cyrillic
      {U'ř', KeyPress{U'ř', false}},  // Czech
      {U'İ', KeyPress{U'İ', false}},  // Turkish
      {U'€', std::nullopt},           // neither in code page 437 nor a letter
      {U'ά', KeyPress{U'ά', false}},  // Greek with tonos, which Greek capitals leave out
      {U'ς', KeyPress{U'ς', false}},  // the final sigma, written Σ
      {U'Ά', KeyPress{U'Ά', false}},  // its capital form, typed with Caps Lock
      {U'Ϊ', KeyPress{U'Ϊ', false}},
      {U'\uFFFD', std::nullopt},  // what stands for no capital form in the table
      {U'ǆ', std::nullopt},       // a letter of no alphabet's language
      {U'漢', std::nullopt},
      {U'↑', std::nullopt},  // a picture character on a control code
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE("typed U+" + std::to_string(static_cast<unsigned>(c.typed)));
    EXPECT_EQ(describe(platform::decodeTypedCharacter(c.typed)), describe(c.expected));
  }
}

struct NamedCase {
  const char* name;
  std::optional<KeyPress> expected;
};

// The flag is what keeps scan codes apart from characters: extended(72) is the Up key, while 72
// without the flag is the letter H.
KeyPress extended(std::uint8_t scanCode) { return {scanCode, true}; }

TEST(KeyDecoder, FunctionKeysBecomeScanCodes) {
  namespace scan = platform::scan;
  // Several names may share one scan code: KEY_HOME, KEY_A1 and KEY_FIND all give 71. Backspace
  // and Enter come by name too but decode to plain characters, and a name without a PC key here,
  // the empty one included, is dropped.
  const NamedCase cases[] = {
      {"KEY_UP", extended(72)},
      {"KEY_DOWN", extended(80)},
      {"KEY_LEFT", extended(75)},
      {"KEY_RIGHT", extended(77)},
      {"KEY_HOME", extended(71)},
      {"KEY_END", extended(79)},
      {"KEY_PPAGE", extended(73)},
      {"KEY_NPAGE", extended(81)},
      {"KEY_IC", extended(82)},
      {"KEY_DC", extended(83)},
      {"KEY_F(1)", extended(59)},
      {"KEY_F(2)", extended(60)},
      {"KEY_F(9)", extended(67)},
      {"KEY_F(10)", extended(68)},
      {"kHOM5", extended(119)},
      {"kEND5", extended(117)},
      {"kPRV5", extended(132)},
      {"kNXT5", extended(118)},
      {"kLFT5", extended(115)},
      {"kRIT5", extended(116)},
      {"KEY_A1", extended(scan::home)},
      {"KEY_C3", extended(scan::pageDown)},
      {"KEY_FIND", extended(71)},
      {"KEY_SELECT", extended(79)},
      {"KEY_BACKSPACE", KeyPress{8, false}},
      {"KEY_ENTER", KeyPress{13, false}},
      {"KEY_F(11)", std::nullopt},
      {"KEY_F(12)", std::nullopt},
      {"KEY_BTAB", std::nullopt},
      {"KEY_MOUSE", std::nullopt},
      {"kUP5", std::nullopt},
      {"", std::nullopt},
  };
  for (const NamedCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(describe(platform::decodeFunctionKey(c.name)), describe(c.expected));
  }
}

}  // namespace

namespace {

struct SequenceCase {
  std::u32string following;
  platform::EscapeSequence expected;
};

TEST(KeyDecoder, UnknownEscapeSequencesAreRecognisedWhole) {
  using platform::EscapeSequence;
  // A sequence is complete once its final character is there: "[1;5" is still incomplete and
  // "[1;5D" is complete. Nothing after Esc is incomplete too, since more may follow. A carriage
  // return inside a sequence breaks it, so "[1" and then Enter is none.
  const SequenceCase cases[] = {
      {U"[1;5D", EscapeSequence::complete},   // Ctrl-Left where the terminal table lacks it
      {U"[23;2~", EscapeSequence::complete},  // Shift-F11
      {U"[Z", EscapeSequence::complete},      // Shift-Tab
      {U"OP", EscapeSequence::complete},     {U"[1;5", EscapeSequence::incomplete},
      {U"[", EscapeSequence::incomplete},    {U"O", EscapeSequence::incomplete},
      {U"", EscapeSequence::incomplete},     {U"a", EscapeSequence::none},  // Esc, then a typed key
      {U"5", EscapeSequence::none},          {U"\x1b", EscapeSequence::none},
      {U"[1\x0d", EscapeSequence::none},     {U"O\x0d", EscapeSequence::none},
  };
  for (const SequenceCase& c : cases) {
    std::string shown;
    // The narrowing to char loses nothing, as the characters in this table are all ASCII.
    for (const char32_t ch : c.following) shown += static_cast<char>(ch);
    SCOPED_TRACE("Esc followed by \"" + shown + "\"");
    EXPECT_EQ(platform::classifyAfterEscape(c.following), c.expected);
  }
}

}  // namespace
