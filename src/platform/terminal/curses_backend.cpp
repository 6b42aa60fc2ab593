#define NCURSES_WIDECHAR 1
#include "platform/terminal/curses_backend.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/cp437_text.h"
#include "platform/key_decoder.h"
#include "platform/terminal/extra_keys.h"
#include "platform/terminal/terminal_session.h"

namespace platform {

namespace {

constexpr std::uint8_t escapeCode = 27;
constexpr const char* enlargeNotice = "Please enlarge the terminal to 80 x 25.";

// Returns when standard input has something to read, a signal (such as a resize) arrived, or
// the time is up. A terminal that is gone would otherwise be polled in a busy loop for ever.
void waitForInput(int timeoutMs) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (::poll(&input, 1, timeoutMs) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL))) {
    endLostTerminalSession();
  }
}

bool noColourWanted() {
  const char* value = std::getenv("NO_COLOR");
  return value && *value;
}

attr_t cursesAttributes(const CellStyle& style) {
  return (style.bold ? A_BOLD : A_NORMAL) | (style.blink ? A_BLINK : A_NORMAL) |
         (style.reverse ? A_REVERSE : A_NORMAL);
}

// Outside a UTF-8 locale a character is shown only when the locale has it.
bool localeCanShow(wchar_t character) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, character, &state) != static_cast<std::size_t>(-1);
}

}  // namespace

CursesBackend::~CursesBackend() { closeTerminalSession(); }

bool CursesBackend::start(std::string& failure) {
  if (!openTerminalSession(failure)) return false;
  utf8_ = localeIsUtf8();
  setUpColours();
  return true;
}

void CursesBackend::setUpColours() {
  if (noColourWanted() || !has_colors() || start_color() != OK) return;
  depth_ = colourDepthFor(true, COLORS, COLOR_PAIRS, false);
  if (depth_ == ColourDepth::monochrome) return;
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < foregroundCount(depth_); ++foreground) {
      const short pair = colourPairOf(foreground, background, depth_);
      if (pair != 0)
        init_pair(pair, cursesColour(foreground, depth_), cursesColour(background, depth_));
    }
  }
}

bool CursesBackend::terminalLargeEnough() const {
  return COLS >= screenColumnCount && LINES >= screenRowCount;
}

void CursesBackend::showEnlargeNotice() {
  erase();
  mvaddnstr(0, 0, enlargeNotice, COLS);
  refresh();
  shown_.forget();
}

void CursesBackend::drawCell(int column, int row) {
  const int offset = (row * screenColumnCount + column) * 2;
  const std::uint8_t character = wanted_[offset];
  const CellStyle style = cellStyle(wanted_[offset + 1], depth_);
  const attr_t attributes = cursesAttributes(style);
  const auto glyph = static_cast<wchar_t>(cp437ToUnicode(character));
  if (!utf8_ && !localeCanShow(glyph)) {
    const char alternate = alternateCharacterFor(character);
    const chtype shown = alternate ? NCURSES_ACS(alternate) : static_cast<chtype>('?');
    mvaddch(row, column, shown | attributes | COLOR_PAIR(style.pair));
    return;
  }
  const wchar_t text[2] = {glyph, L'\0'};
  cchar_t cell;
  setcchar(&cell, text, attributes, style.pair, nullptr);
  mvadd_wch(row, column, &cell);
}

void CursesBackend::drawChangedCells() {
  const std::vector<CellPosition> changed = shown_.changedCells(wanted_);
  for (const CellPosition& cell : changed) drawCell(cell.column, cell.row);
  if (!changed.empty()) refresh();
}

void CursesBackend::present(const ScreenImage& screen) {
  wanted_ = screen;
  if (terminalLargeEnough()) {
    drawChangedCells();
  } else {
    showEnlargeNotice();
  }
}

void CursesBackend::redrawAfterResize() {
  erase();
  clearok(curscr, TRUE);
  shown_.forget();
  present(wanted_);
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
std::optional<KeyPress> CursesBackend::readKey(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  timeout(0);
  for (;;) {
    wint_t input = 0;
    const int kind = get_wch(&input);
    if (kind == KEY_CODE_YES && input == KEY_RESIZE) {
      redrawAfterResize();
      continue;
    }
    if (kind != ERR) {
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

void CursesBackend::bell() { beep(); }

// The cursor stays hidden while the program runs, whatever shape it asks for; giving the
// terminal back shows the terminal's own cursor again.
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
