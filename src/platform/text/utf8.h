#pragma once
// UTF-8 to and from code points.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

void appendUtf8(std::string& out, char32_t c);
std::string utf8Of(std::u32string_view text);
// How Unicode names a code point: "U+041F", at least four hex digits.
std::string codePointName(char32_t c);
// The characters of the text; none when it is not well-formed UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);

// The character the text starts with and the length of its sequence; none where the text does
// not start with well-formed UTF-8 (a byte that starts or continues none, a sequence cut short,
// an overlong form, a surrogate, a code past U+10FFFF).
struct Utf8Character {
  char32_t character = 0;
  std::size_t length = 0;
};
std::optional<Utf8Character> firstUtf8Character(std::string_view text);

// The length of the UTF-8 sequence that starts with `lead`; 0 for a byte that starts none.
std::size_t utf8SequenceLength(unsigned char lead);
// The character of a whole sequence, or -1 when a byte of it does not continue it.
long decodeUtf8Sequence(std::string_view sequence);

}  // namespace platform
