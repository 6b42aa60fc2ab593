#include "terminal_description.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

bool loadTerminalDescription(const std::string& type) {
  int status = 0;
  return ::setupterm(type.c_str(), STDOUT_FILENO, &status) == OK;
}

void unloadTerminalDescription() {
  if (cur_term) ::del_curterm(cur_term);
}

bool descriptionFlag(const char* name) { return ::tigetflag(name) > 0; }

int descriptionNumber(const char* name) { return ::tigetnum(name); }
