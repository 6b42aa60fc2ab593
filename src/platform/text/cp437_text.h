#pragma once
// Whole texts of code page 437 bytes in UTF-8, for file names, printouts and messages.

#include <string>
#include <string_view>

namespace platform {

// Bytes below 128, control characters included, stay as they are.
std::string cp437TextToUtf8(std::string_view text);
// UTF-8 as code page 437 bytes: characters the code page lacks, and bytes that are no UTF-8,
// become `missing`; bytes below 128 stay as they are.
std::string utf8TextToCp437(std::string_view text, char missing);

}  // namespace platform
