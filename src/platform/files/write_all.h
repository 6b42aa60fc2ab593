#pragma once
// Writing a whole buffer to a file descriptor, however the host splits the writes.

#include <string_view>

namespace platform {

// False when a write fails or takes nothing; errno then tells why.
bool writeAll(int fd, std::string_view bytes);

}  // namespace platform
