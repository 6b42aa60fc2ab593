#include "platform/keys/key_decoder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/keys/key_codes.h"
#include "platform/text/alphabets.h"
#include "platform/text/cp437.h"

namespace {

namespace scan = platform::scan;

// A letter of an alphabet, or of its language where the alphabet took it out (small or capital).
bool isAlphabetLetter(char32_t c) {
  for (int id = 0; id < platform::alphabetCount(); ++id) {
    const auto alphabet = static_cast<platform::AlphabetId>(id);
    const auto byte = platform::byteOf(alphabet, c);
    if (byte &&
        (platform::isCapitalByte(alphabet, *byte) || platform::isSmallByte(alphabet, *byte))) {
      return true;
    }
    const platform::Alphabet& letters = platform::alphabetOf(alphabet);
    if (letters.takenOut.find(c) != std::u32string_view::npos) return true;
    // The capital form of a letter taken out; U+FFFD marks one that has none.
    if (c != U'\uFFFD' && letters.takenOutUppers.find(c) != std::u32string_view::npos) return true;
  }
  return false;
}

// Beyond ASCII a key is a character of the code page's upper half or a letter of an alphabet.
bool isTypedBeyondAscii(char32_t c) {
  return platform::unicodeToCp437(c) >= 128 || isAlphabetLetter(c);
}

// Every four bytes make one wide character, since the terminal may deliver any 32-bit value.
void checkTypedCharacters(const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i + 4 <= size; i += 4) {
    const char32_t c =
        data[i] | data[i + 1] << 8 | data[i + 2] << 16 | static_cast<char32_t>(data[i + 3]) << 24;
    const auto key = platform::decodeTypedCharacter(c);
    if (!key) {
      if (c > 0 && c < 128) __builtin_trap();  // every ASCII key but 0 is a PC key
      if (c >= 128 && isTypedBeyondAscii(c)) __builtin_trap();
      continue;
    }
    if (key->extended || key->code == 0) __builtin_trap();
    const char32_t expected = c == 10 ? 13 : c == 127 ? 8 : c;
    if (key->code != expected) __builtin_trap();
    if (c >= 128 && !isTypedBeyondAscii(c)) __builtin_trap();
  }
}

bool isKnownScanCode(std::uint8_t code) {
  constexpr std::uint8_t others[] = {
      scan::home,    scan::up,           scan::pageUp,   scan::left,
      scan::right,   scan::end,          scan::down,     scan::pageDown,
      scan::insert,  scan::del,          scan::ctrlLeft, scan::ctrlRight,
      scan::ctrlEnd, scan::ctrlPageDown, scan::ctrlHome, scan::ctrlPageUp};
  if (code >= scan::f1 && code <= scan::f10) return true;
  for (std::uint8_t other : others) {
    if (code == other) return true;
  }
  return false;
}

// A named key is Backspace, Enter or a key the PC knew by its scan code.
void checkFunctionKey(std::string_view name) {
  const auto key = platform::decodeFunctionKey(name);
  if (!key) return;
  if (key->extended ? !isKnownScanCode(key->code) : key->code != 8 && key->code != 13) {
    __builtin_trap();
  }
}

using platform::EscapeSequence;

// What one more character makes of what was still the start of a sequence: "[" with parameters
// and intermediates so far, or "O".
EscapeSequence afterIncomplete(const std::u32string& following) {
  const char32_t c = following.back();
  if (following.size() == 1) {
    return c == U'[' || c == U'O' ? EscapeSequence::incomplete : EscapeSequence::none;
  }
  if (following.front() == U'[' && c >= 0x20 && c <= 0x3F) return EscapeSequence::incomplete;
  const bool mayEnd = following.front() == U'[' || following.size() == 2;
  return mayEnd && c >= 0x40 && c <= 0x7E ? EscapeSequence::complete : EscapeSequence::none;
}

// Each byte is one character after an Esc, read one more at a time; a finished sequence or a
// non-sequence stays no sequence however it goes on.
void checkEscapeSequence(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t longestChecked = 256;
  std::u32string following;
  EscapeSequence before = platform::classifyAfterEscape(following);
  if (before != EscapeSequence::incomplete) __builtin_trap();
  for (std::size_t i = 0; i < size && i < longestChecked; ++i) {
    following.push_back(data[i]);
    const EscapeSequence now = platform::classifyAfterEscape(following);
    const EscapeSequence expected =
        before == EscapeSequence::incomplete ? afterIncomplete(following) : EscapeSequence::none;
    if (now != expected) __builtin_trap();
    before = now;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkTypedCharacters(data, size);
  checkFunctionKey(std::string_view(reinterpret_cast<const char*>(data), size));
  checkEscapeSequence(data, size);
  return 0;
}
