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

}  // namespace platform
