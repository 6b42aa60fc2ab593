#include "platform/text/cp437_text.h"

#include <cstdint>

#include "platform/text/cp437.h"

namespace platform {

std::string cp437TextToUtf8(std::string_view text) {
  std::string converted;
  converted.reserve(text.size());
  for (const char byte : text) {
    const auto code = static_cast<std::uint8_t>(byte);
    if (code < 128) {
      converted += byte;
    } else {
      converted += cp437ToUtf8(code);
    }
  }
  return converted;
}

namespace {

// The length of the UTF-8 sequence that starts with `lead`; 0 for a byte that starts none.
std::size_t sequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

// The character of a whole sequence, or -1 when a byte of it does not continue it.
long decodeSequence(std::string_view sequence) {
  const auto lead = static_cast<std::uint8_t>(sequence[0]);
  long c = sequence.size() == 1 ? lead : lead & (0x7F >> sequence.size());
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    const auto next = static_cast<std::uint8_t>(sequence[i]);
    if ((next & 0xC0) != 0x80) return -1;
    c = (c << 6) | (next & 0x3F);
  }
  return c;
}

}  // namespace

std::string utf8TextToCp437(std::string_view text, char missing) {
  std::string converted;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = sequenceLength(static_cast<std::uint8_t>(text[i]));
    if (length == 0 || i + length > text.size()) {
      converted += missing;
      ++i;
      continue;
    }
    const long c = decodeSequence(text.substr(i, length));
    const int code = c < 0     ? -1
                     : c < 128 ? static_cast<int>(c)
                               : unicodeToCp437(static_cast<char32_t>(c));
    converted += code < 0 ? missing : static_cast<char>(code);
    i += c < 0 ? 1 : length;
  }
  return converted;
}

}  // namespace platform
