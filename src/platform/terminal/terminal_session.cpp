#define NCURSES_WIDECHAR 1
#include "platform/terminal/terminal_session.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/keys/ending_signal.h"
#include "platform/terminal/extra_keys.h"
#include "platform/terminal/terminal_type.h"

namespace platform {

namespace {

constexpr int escapeDelayMilliseconds = 25;

volatile std::sig_atomic_t terminalHeld = 0;
// Written by the signal handler, watched by the waits for input, so that a signal wakes a wait
// even when it arrives just before the wait begins.
int wakeUpPipe[2] = {-1, -1};

[[noreturn]] void giveBackAndExit(int signalNumber) {
  closeTerminalSession();
  ::_exit(128 + signalNumber);
}

volatile std::sig_atomic_t resumedAfterStop = 0;

// The reset of every attribute, padding included, made ready for the stop's handler, which may
// only write bytes; and curses' own handler of the stop, called after it.
struct StopReset {
  char bytes[64];
  std::size_t length;
  struct sigaction cursesHandler;
};
StopReset stopReset{};

int keepForStop(int byte) {
  if (stopReset.length < sizeof stopReset.bytes) {
    stopReset.bytes[stopReset.length++] = static_cast<char>(byte);
  }
  return byte;
}

// Where curses has no handler of its own: the stop as without one, this handler back after it.
void stopAsBefore() {
  struct sigaction ours {};
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  ::sigaction(SIGTSTP, &stop, &ours);
  sigset_t stopOnly;
  sigemptyset(&stopOnly);
  sigaddset(&stopOnly, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &stopOnly, nullptr);
  ::raise(SIGTSTP);
  ::sigaction(SIGTSTP, &ours, nullptr);
}

// Curses leaves the terminal at a stop believing every attribute off, but the screen's updates
// leave the last cell's on: without an alternate screen the shell would write on in them.
void resetBeforeStop(int signalNumber, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  if (terminalHeld) {
    [[maybe_unused]] const ssize_t ignored =
        ::write(STDOUT_FILENO, stopReset.bytes, stopReset.length);
  }
  const struct sigaction& curses = stopReset.cursesHandler;
  errno = savedErrno;
  if (curses.sa_flags & SA_SIGINFO) {
    curses.sa_sigaction(signalNumber, info, context);
  } else if (curses.sa_handler != SIG_DFL && curses.sa_handler != SIG_IGN) {
    curses.sa_handler(signalNumber);
  } else {
    stopAsBefore();
  }
}

void catchStop() {
  stopReset.length = 0;
  if (const char* normal = ::tigetstr("sgr0"); normal && normal != reinterpret_cast<char*>(-1)) {
    ::tputs(normal, 1, keepForStop);
  }
  struct sigaction action {};
  action.sa_sigaction = resetBeforeStop;
  action.sa_flags = SA_RESTART | SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  struct sigaction previous {};
  if (::sigaction(SIGTSTP, &action, &previous) != 0) return;
  // A second session finds this handler in place already: curses' stays the one called after.
  if (!(previous.sa_flags & SA_SIGINFO) || previous.sa_sigaction != resetBeforeStop) {
    stopReset.cursesHandler = previous;
  }
}

void wakeUp() {
  if (wakeUpPipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeUpPipe[1], &byte, 1);
  }
}

// Curses and most of the program are not safe in a signal handler: the handler only records the
// signal, and the program ends from its next wait for a key.
void recordAndWake(int signalNumber) {
  const int savedErrno = errno;
  recordEndingSignal(signalNumber);
  wakeUp();
  errno = savedErrno;
}

// The program sets the terminal up again from its next wait for a key.
void noteResume(int) {
  const int savedErrno = errno;
  resumedAfterStop = 1;
  wakeUp();
  errno = savedErrno;
}

void catchResume() {
  struct sigaction action {};
  action.sa_handler = noteResume;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGCONT, &action, nullptr);
}

}  // namespace

void catchEndingSignals() {
  if (wakeUpPipe[0] < 0 && ::pipe2(wakeUpPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    wakeUpPipe[0] = wakeUpPipe[1] = -1;
  }
  struct sigaction action {};
  action.sa_handler = recordAndWake;
  action.sa_flags = SA_RESTART;  // the work in progress, a save say, goes on to its end
  sigemptyset(&action.sa_mask);
  for (const int signalNumber : {SIGTERM, SIGHUP, SIGQUIT, SIGINT}) {
    ::sigaction(signalNumber, &action, nullptr);
  }
}

// Registered once per process: a second session in the same run must not add it again.
static void giveTerminalBackAtExit() {
  static const bool registered = std::atexit(closeTerminalSession) == 0;
  (void)registered;
}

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
  giveTerminalBackAtExit();
  catchEndingSignals();
  catchResume();
  catchStop();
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

int endingSignalDescriptor() { return wakeUpPipe[0]; }

// The wake-up bytes are read away with it, so that the waits do not wake again; an ending signal
// stays recorded.
bool takeResumeAfterStop() {
  if (!resumedAfterStop) return false;
  resumedAfterStop = 0;
  char bytes[64];
  while (wakeUpPipe[0] >= 0 && ::read(wakeUpPipe[0], bytes, sizeof bytes) > 0) {
  }
  return true;
}

void endIfSignalled() {
  if (const int signalNumber = recordedEndingSignal(); signalNumber != 0)
    giveBackAndExit(signalNumber);
}

// The screen's updates go out on standard output and may have left attributes on that curses
// does not know of: they go off there first.
void closeTerminalSession() {
  if (!terminalHeld) return;
  terminalHeld = 0;
  if (const char* normal = ::tigetstr("sgr0"); normal && normal != reinterpret_cast<char*>(-1)) {
    ::tputs(normal, 1, std::putchar);
    std::fflush(stdout);
  }
  ::endwin();
}

}  // namespace platform
