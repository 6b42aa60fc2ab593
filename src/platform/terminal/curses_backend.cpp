#define NCURSES_WIDECHAR 1
#include "platform/terminal/curses_backend.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/keys/key_decoder.h"
#include "platform/terminal/extra_keys.h"
#include "platform/terminal/terminal_controls.h"
#include "platform/terminal/terminal_session.h"
#include "platform/text/cp437.h"
#include "platform/text/cp437_text.h"
#include "platform/unicode/characters.h"

namespace platform {

namespace {

constexpr std::uint8_t escapeCode = 27;

// Returns when standard input has something to read, a signal (such as a resize) arrived, or
// the time is up. A terminal that is gone would otherwise be polled in a busy loop for ever.
void waitForInput(int timeoutMs) {
  pollfd watched[] = {{STDIN_FILENO, POLLIN, 0}, {endingSignalDescriptor(), POLLIN, 0}};
  if (::poll(watched, 2, timeoutMs) > 0 && (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL))) {
    endLostTerminalSession();
  }
}

bool noColourWanted() {
  const char* value = std::getenv("NO_COLOR");
  return value && *value;
}

// Only a letter that code page 437 lacks (И, ι) takes the marks after it: a latin field has always
// had the letter of code page 437 (e, A) and dropped the mark, so pasted "cafe" and an acute
// accent still type CAFE there. A Greek letter of code page 437 (α) goes in as the capital its
// accented forms are written as anyway.
bool composesWithMarks(char32_t letter) {
  return unicodeKindOf(letter) == UnicodeKind::letter && unicodeToCp437(letter) < 0;
}

}  // namespace

CursesBackend::~CursesBackend() { closeTerminalSession(); }

bool CursesBackend::start(std::string& failure) {
  if (!openTerminalSession(failure)) return false;
  utf8_ = localeIsUtf8();
  depth_ = terminalColourDepth(noColourWanted());
  output_.emplace(terminalControls(depth_), terminalGlyphs(), depth_, terminalGlyphOf);
  clearTerminal();
  return true;
}

bool CursesBackend::terminalLargeEnough() const {
  return COLS >= screenColumnCount && LINES >= screenRowCount;
}

// Curses clears the terminal and forgets what it drew itself; from then on it writes nothing
// unless asked, while the cells go out through our own output, told the size (start-up and
// each resize come here).
void CursesBackend::clearTerminal() {
  giveCursesNormalLook();
  clearok(curscr, TRUE);
  erase();
  refresh();
  shown_.forget();
  output_->forget();
  output_->setTerminalSize(COLS, LINES);
  cellsShown_ = false;
}

// Our updates leave the attributes of their last cell on; curses takes them to be off.
void CursesBackend::giveCursesNormalLook() {
  const std::string bytes = output_->normalLook();
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

void CursesBackend::showEnlargeNotice() {
  if (cellsShown_) clearTerminal();
  giveCursesNormalLook();
  erase();
  const std::string notice = "Please enlarge the terminal to " + std::to_string(screenColumnCount) +
                             " x " + std::to_string(screenRowCount) + ".";
  mvaddnstr(0, 0, notice.c_str(), COLS);
  refresh();
  output_->forget();
}

void CursesBackend::drawChangedCells() {
  const std::string bytes = bringUpToDate(*output_, shown_, wanted_, inputCursor_);
  if (bytes.empty()) return;
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
  cellsShown_ = true;
}

void CursesBackend::present(const ScreenImage& screen, std::optional<CellPosition> inputCursor) {
  wanted_ = screen;
  inputCursor_ = inputCursor;
  if (terminalLargeEnough()) {
    drawChangedCells();
  } else {
    showEnlargeNotice();
  }
}

void CursesBackend::redrawAfterResize() {
  clearTerminal();
  present(wanted_, inputCursor_);
}

// Stopped, the program could not keep the terminal: the shell may have put it back to its own
// modes and screen. Leaving curses and coming back sets the modes, the alternate screen and the
// hidden cursor up again; then every cell is drawn again.
void CursesBackend::redrawAfterStop() {
  endwin();
  redrawAfterResize();
}

std::optional<KeyPress> CursesBackend::decodeInput(int kind, unsigned input) const {
  if (kind == KEY_CODE_YES) {
    const char* extraName = extraKeyName(static_cast<int>(input));
    const char* name = extraName ? extraName : keyname(static_cast<int>(input));
    return name ? decodeFunctionKey(name) : std::nullopt;
  }
  return decodeTypedCharacter(static_cast<char32_t>(input));
}

// Keys typed while the terminal is too small are dropped: the user cannot see what they do.
// The waiting is a poll of standard input, since curses waits for a timeout in a busy loop
// over its last millisecond; curses then reads what arrived without waiting.
void CursesBackend::discardTypedKeys() { flushinp(); }

std::optional<KeyPress> CursesBackend::readKey(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  timeout(0);
  for (;;) {
    endIfSignalled();
    if (takeResumeAfterStop()) redrawAfterStop();
    wint_t input = 0;
    const int kind = get_wch(&input);
    if (kind == KEY_CODE_YES && input == KEY_RESIZE) {
      redrawAfterResize();
      continue;
    }
    if (kind != ERR) {
      if (kind == OK && composesWithMarks(static_cast<char32_t>(input)))
        input = static_cast<wint_t>(withMarksThatFollow(static_cast<char32_t>(input)));
      const std::optional<KeyPress> key = decodeInput(kind, input);
      if (key == KeyPress{escapeCode, false} && droppedUnknownSequence()) continue;
      if (key && terminalLargeEnough()) return key;
      continue;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (timeoutMs >= 0 && left.count() <= 0) return std::nullopt;
    waitForInput(timeoutMs < 0 ? -1 : static_cast<int>(left.count()));
  }
}

// A letter and the combining marks that came at once after it (text pasted or typed in its
// decomposed form) are the one character that holds them where Unicode has one, so that И and a
// breve type Й; a mark that composes with nothing is dropped, as any character without a key.
char32_t CursesBackend::withMarksThatFollow(char32_t letter) {
  for (;;) {
    wint_t next = 0;
    const int kind = get_wch(&next);
    if (kind == ERR) return letter;
    if (kind != OK || unicodeKindOf(static_cast<char32_t>(next)) != UnicodeKind::mark) {
      if (kind == OK) {
        unget_wch(static_cast<wchar_t>(next));
      } else {
        ungetch(static_cast<int>(next));
      }
      return letter;
    }
    const std::u32string both = composed(std::u32string{letter, static_cast<char32_t>(next)});
    if (both.size() == 1) letter = both[0];
  }
}

// Reads, without waiting, what followed an Esc; an escape sequence unknown to curses is dropped
// whole, anything else goes back to be read as keys.
bool CursesBackend::droppedUnknownSequence() {
  struct Input {
    int kind;
    wint_t value;
  };
  std::vector<Input> following;
  std::u32string characters;
  for (;;) {
    Input next{ERR, 0};
    next.kind = get_wch(&next.value);
    if (next.kind == ERR) break;
    following.push_back(next);
    if (next.kind == KEY_CODE_YES) break;
    characters.push_back(static_cast<char32_t>(next.value));
    const EscapeSequence sequence = classifyAfterEscape(characters);
    if (sequence == EscapeSequence::complete) return true;
    if (sequence == EscapeSequence::none) break;
  }
  for (auto input = following.rbegin(); input != following.rend(); ++input) {
    if (input->kind == KEY_CODE_YES) {
      ungetch(static_cast<int>(input->value));
    } else {
      unget_wch(static_cast<wchar_t>(input->value));
    }
  }
  return false;
}

bool CursesBackend::showsInOneCell(char32_t character) const {
  return localeShowsInOneColumn(character);
}

void CursesBackend::bell() { beep(); }

// The cursor stays hidden while the program runs, whatever shape it asks for (where it cannot be
// hidden, each update parks it); giving the terminal back shows the terminal's own cursor again.
void CursesBackend::setCursorShape(int, int) {}

void CursesBackend::endProgram(int exitCode, std::string_view message) {
  closeTerminalSession();
  if (!message.empty()) {
    const std::string text = utf8_ ? cp437TextToUtf8(message) : std::string(message);
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
  }
  std::fflush(stdout);
  std::exit(exitCode);
}

}  // namespace platform
