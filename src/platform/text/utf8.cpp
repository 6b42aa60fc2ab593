/*
 * Encodes code points as UTF-8 and decodes them strictly. decodeUtf8 walks a text through
 * firstUtf8Character, which takes the length from the lead byte, joins the bits with
 * decodeUtf8Sequence and then checks the range of the result. The last two steps can be called
 * alone, but do not make that range check.
 */
#include "platform/text/utf8.h"

#include <cstdio>

namespace platform {

// Each byte after the first carries six bits: U+041F splits into 10 and 1F (hexadecimal) and
// becomes D0 9F.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string utf8Of(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) appendUtf8(out, c);
  return out;
}

std::string codePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

// 80 to BF only continue a sequence, C0 and C1 could start only overlong forms, and F5 and above
// would pass U+10FFFF.
std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

long decodeUtf8Sequence(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  // The sequence must not be empty. The shift masks off the length bits of the lead: for three
  // bytes 0x7F >> 3 leaves the low four, so E2 82 AC gives 0x20AC.
  long c = sequence.size() == 1 ? lead : lead & (0x7F >> sequence.size());
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    const auto next = static_cast<unsigned char>(sequence[i]);
    if ((next & 0xC0) != 0x80) return -1;
    c = (c << 6) | (next & 0x3F);
  }
  return c;
}

std::optional<Utf8Character> firstUtf8Character(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::size_t length = utf8SequenceLength(static_cast<unsigned char>(text[0]));
  if (length == 0 || length > text.size()) return std::nullopt;
  const long c = decodeUtf8Sequence(text.substr(0, length));
  // The least code each length may carry: below it the sequence is an overlong form.
  constexpr long lowest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The -1 of a broken sequence is below every lowest code, so the first test catches it too. E0
  // 80 80 gives 0, below 0x800, and is refused as overlong.
  if (c < lowest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return Utf8Character{static_cast<char32_t>(c), length};
}

std::optional<std::u32string> decodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<Utf8Character> next = firstUtf8Character(text.substr(i));
    if (!next) return std::nullopt;
    characters += next->character;
    i += next->length;
  }
  return characters;
}

}  // namespace platform
