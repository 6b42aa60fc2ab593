#pragma once
// Taking the terminal over with curses, and giving it back as it was at every way out: the
// normal end, exit() from anywhere, and SIGTERM, SIGHUP, SIGQUIT or SIGINT.

#include <string>

namespace platform {

// Raw keyboard (Ctrl-C is a key), no echo, the alternate screen, hidden cursor, function keys
// decoded and Esc recognised after 25 ms. False, with the reason, when the terminal is unusable.
bool openTerminalSession(std::string& failure);
// Gives the terminal back; does nothing when it is not held.
void closeTerminalSession();
// The terminal went away without a hang-up signal: ends the program as that signal would.
[[noreturn]] void endLostTerminalSession();
// SIGTERM, SIGHUP, SIGQUIT and SIGINT (kill -INT: in the raw keyboard Ctrl-C is a key) are only
// recorded when they arrive; this ends the program, with the terminal given back and exit code
// 128 + the signal, once one has. Waits for a key, and for the data directory's lock, call it.
void endIfSignalled();
// Only records those signals from now on, for the program's waits to see; the terminal session
// does this itself, a run without a terminal calls it.
void catchEndingSignals();
// Readable once such a signal has arrived, or the program was resumed after a stop, so that a
// wait for input can watch it too.
int endingSignalDescriptor();
// True, once, after the program was stopped (SIGTSTP or SIGSTOP) and resumed (SIGCONT): the
// terminal's modes and screen may have been changed meanwhile and are to be set up again.
bool takeResumeAfterStop();
// True when the locale's character set is UTF-8.
bool localeIsUtf8();

}  // namespace platform
