#pragma once
// Whether the terminal that TERM names can show the program's screen: it must be known and able
// to place the cursor. Checked before the terminal is taken, so that a refusal leaves it as it was.

#include <string>

namespace platform {

// False, with the reason, when the program cannot draw on this terminal type.
bool terminalTypeUsable(std::string& failure);
// TERM, or "(unset)".
std::string terminalTypeName();

}  // namespace platform
