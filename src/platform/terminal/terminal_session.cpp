#define NCURSES_WIDECHAR 1
#include "platform/terminal/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/terminal/extra_keys.h"
#include "platform/terminal/terminal_type.h"

namespace platform {

namespace {

constexpr int escapeDelayMilliseconds = 25;

volatile std::sig_atomic_t terminalHeld = 0;

[[noreturn]] void giveBackAndExit(int signalNumber) {
  closeTerminalSession();
  ::_exit(128 + signalNumber);
}

void installEndingSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = giveBackAndExit;
  sigemptyset(&action.sa_mask);
  for (const int signalNumber : {SIGTERM, SIGHUP, SIGQUIT}) {
    ::sigaction(signalNumber, &action, nullptr);
  }
}

}  // namespace

bool localeIsUtf8() {
  const char* codeset = ::nl_langinfo(CODESET);
  return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

bool openTerminalSession(std::string& failure) {
  // Only the character type: the rest of the program keeps the plain C rules for numbers.
  std::setlocale(LC_CTYPE, "");
  if (!terminalTypeUsable(failure)) return false;
  if (!::newterm(nullptr, stdout, stdin)) {
    failure = "cannot use the terminal type " + terminalTypeName();
    return false;
  }
  terminalHeld = 1;
  static const bool exitHandlerRegistered = std::atexit(closeTerminalSession) == 0;
  (void)exitHandlerRegistered;
  installEndingSignalHandlers();
  ::raw();
  ::noecho();
  ::nonl();
  ::keypad(stdscr, TRUE);
  defineMissingKeys();
  ::intrflush(stdscr, FALSE);
  ::set_escdelay(escapeDelayMilliseconds);
  ::curs_set(0);
  return true;
}

void endLostTerminalSession() { giveBackAndExit(SIGHUP); }

void closeTerminalSession() {
  if (!terminalHeld) return;
  terminalHeld = 0;
  ::endwin();
}

}  // namespace platform
