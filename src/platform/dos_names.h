#pragma once
// Names in DOS-style paths are code page 437 bytes; on the host they are UTF-8.

#include <string>
#include <string_view>

namespace platform {

std::string hostName(std::string_view dosName);

}  // namespace platform
