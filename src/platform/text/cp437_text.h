#pragma once
// Whole texts of code page 437 bytes in UTF-8, for file names, printouts and messages.

#include <string>
#include <string_view>

namespace platform {

// Bytes below 128, control characters included, stay as they are.
std::string cp437TextToUtf8(std::string_view text);

}  // namespace platform
