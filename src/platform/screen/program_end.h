#pragma once
// The end of the program.

#include <string_view>

namespace platform {

// Ends the program: the screen as it stands is shown, the terminal is given back, and the
// message (if any) stands on the normal screen.
[[noreturn]] void endProgram(int exitCode, std::string_view message = {});

}  // namespace platform
