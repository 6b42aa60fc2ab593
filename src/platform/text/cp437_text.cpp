/*
 * Converts whole texts between code page 437 and UTF-8, leaving the mapping of codes from 128 up
 * to cp437.h. Neither direction fails: what cannot be converted is replaced and the reading goes
 * on.
 */
#include "platform/text/cp437_text.h"

#include <cstdint>

#include "platform/text/cp437.h"
#include "platform/text/utf8.h"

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

std::string utf8TextToCp437(std::string_view text, char missing) {
  std::string converted;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8SequenceLength(static_cast<std::uint8_t>(text[i]));
    if (length == 0 || i + length > text.size()) {
      converted += missing;
      ++i;
      continue;
    }
    const long c = decodeUtf8Sequence(text.substr(i, length));
    const int code = c < 0     ? -1
                     : c < 128 ? static_cast<int>(c)
                               : unicodeToCp437(static_cast<char32_t>(c));
    converted += code < 0 ? missing : static_cast<char>(code);
    // After a broken sequence only its first byte is skipped, so that a good character behind it
    // survives: C3 41 gives `missing` and then A.
    i += c < 0 ? 1 : length;
  }
  return converted;
}

}  // namespace platform
