// Loads the terminal description briefly to test it for cursor addressing, frees it again, and
// words a refusal with the value of TERM.
#define NCURSES_WIDECHAR 1
#include "platform/terminal/terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

std::string terminalTypeName() {
  const char* name = std::getenv("TERM");
  return name && *name ? name : "(unset)";
}

bool terminalTypeUsable(std::string& failure) {
  int status = 0;
  // Given a status pointer, setupterm returns an error; with a null one it would print a message
  // and exit.
  if (::setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
    failure = "cannot use the terminal type " + terminalTypeName();
    return false;
  }
  const char* placeCursor = ::tigetstr("cup");
  // Worked out before del_curterm, which frees the string.
  const bool canPlaceCursor = placeCursor != nullptr && placeCursor != reinterpret_cast<char*>(-1);
  ::del_curterm(cur_term);
  if (!canPlaceCursor) {
    failure = "cannot use the terminal type " + terminalTypeName() + ": it cannot place the cursor";
    return false;
  }
  return true;
}

}  // namespace platform
