#pragma once
// A printer command: each printout one job on its standard input.

#include <string>
#include <string_view>

namespace platform {

// Runs the command with /bin/sh and gives it the bytes. It succeeds only when the command read
// all of them and exited with 0; otherwise the reason names the command, how it ended and the
// last line it wrote on its standard error.
bool pipeToCommand(const std::string& command, std::string_view bytes, std::string& failure);

}  // namespace platform
