#define NCURSES_WIDECHAR 1
#include "platform/terminal/terminal_controls.h"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <climits>
#include <cwchar>
#include <string>

#include "platform/text/cp437.h"

namespace platform {

namespace {

// The control without its padding ("$<5>"), which only slow terminals of old needed; empty when
// the terminal lacks it.
std::string withoutPadding(const char* control) {
  std::string text;
  if (control == nullptr) return text;
  for (const char* c = control; *c != '\0'; ++c) {
    if (c[0] == '$' && c[1] == '<') {
      while (*c != '\0' && *c != '>') ++c;
      // Without this break the outer loop's own ++c would step over the terminating null and read
      // past the string.
      if (*c == '\0') break;
      continue;
    }
    text += *c;
  }
  return text;
}

// tigetstr gives a null pointer or -1 where the terminal lacks the control.
const char* controlOf(const char* name) {
  char* control = ::tigetstr(name);
  return control == reinterpret_cast<char*>(-1) ? nullptr : control;
}

std::string control(const char* name) { return withoutPadding(controlOf(name)); }

// The result of tiparm sits in storage that curses reuses, so it is copied into a string of its
// own at once.
std::string withNumbers(const char* control, int first, int second = 0) {
  return control ? withoutPadding(::tiparm(control, first, second)) : std::string();
}

// The bytes of a wide character in the locale, or none when the locale lacks it.
std::string inLocale(wchar_t character) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  // The length is passed on because the null character becomes one zero byte, which a plain C
  // string would lose.
  const std::size_t length = std::wcrtomb(bytes, character, &state);
  return length == static_cast<std::size_t>(-1) ? std::string() : std::string(bytes, length);
}

// Where the locale lacks a character: the terminal's line-drawing piece, the plain character
// curses offers in its place, or a question mark.
Glyph lineDrawingGlyph(std::uint8_t cp437) {
  const char letter = alternateCharacterFor(cp437);
  const chtype piece = letter ? NCURSES_ACS(letter) : 0;
  const char shown = static_cast<char>(piece & A_CHARTEXT);
  if (shown == '\0') return {"?", false, 1};
  return {std::string(1, shown), (piece & A_ALTCHARSET) != 0, 1};
}

// Whether the terminal's line changes control characters on their way out as one of the flags
// says: a line feed into a return and a line feed (curses turns that one off as it takes the
// terminal over), or a return into a line feed.
bool outputTranslates(tcflag_t flags) {
  termios modes{};
  return ::tcgetattr(STDOUT_FILENO, &modes) == 0 && (modes.c_oflag & OPOST) != 0 &&
         (modes.c_oflag & flags) != 0;
}

// A control that takes a count, or none where the terminal lacks it.
std::function<std::string(int)> counted(const char* name) {
  const char* control = controlOf(name);
  if (!control) return {};
  return [control](int count) { return withNumbers(control, count); };
}

}  // namespace

ColourDepth terminalColourDepth(bool noColourWanted) {
  // Both controls are required because terminalControls builds its foregrounds from setaf and its
  // backgrounds from setab.
  const bool hasColours = ::has_colors() && controlOf("setaf") && controlOf("setab");
  return colourDepthFor(hasColours, ::tigetnum("colors"), ::tigetnum("pairs"), noColourWanted);
}

TerminalControls terminalControls(ColourDepth depth) {
  TerminalControls controls;
  controls.normal = control("sgr0");
  controls.bold = control("bold");
  controls.reverse = control("rev");
  controls.blink = blinkControlFor(
      {control("blink"), control("smul"), control("smso"), controls.bold, controls.reverse}, depth);
  controls.alternateOn = control("smacs");
  controls.alternateOff = control("rmacs");
  controls.left = control("cub1");
  controls.right = control("cuf1");
  controls.up = control("cuu1");
  controls.down = control("cud1");
  if (controls.down == "\n" && outputTranslates(ONLCR | ONLRET)) controls.down.clear();
  controls.carriageReturn = control("cr");
  if (controls.carriageReturn == "\r" && outputTranslates(OCRNL)) controls.carriageReturn.clear();
  controls.moveLeft = counted("cub");
  controls.moveRight = counted("cuf");
  controls.moveUp = counted("cuu");
  controls.moveDown = counted("cud");
  controls.moveToRow = counted("vpa");
  controls.clear = control("clear");
  controls.clearTakesBackground = ::tigetflag("bce") > 0;
  controls.cursorHides = controlOf("civis") != nullptr;
  controls.lastCellScrolls = ::tigetflag("am") > 0 && ::tigetflag("xenl") <= 0;
  controls.insertCharacter = control("ich1");
  if (controls.insertCharacter.empty()) controls.insertCharacter = withNumbers(controlOf("ich"), 1);
  if (controlOf("smir") && controlOf("rmir")) {
    controls.insertOn = control("smir");
    controls.insertOff = control("rmir");
  }
  if (depth != ColourDepth::monochrome) {
    for (int colour = 0; colour < (depth == ColourDepth::sixteenColours ? 16 : 8); ++colour) {
      controls.foreground[static_cast<std::size_t>(colour)] =
          withNumbers(controlOf("setaf"), colour);
    }
    for (int colour = 0; colour < 8; ++colour) {
      controls.background[static_cast<std::size_t>(colour)] =
          withNumbers(controlOf("setab"), colour);
    }
  }
  const char* cursorAddress = controlOf("cup");
  controls.moveTo = [cursorAddress](int row, int column) {
    return withNumbers(cursorAddress, row, column);
  };
  controls.erase = counted("ech");
  controls.moveToColumn = counted("hpa");
  return controls;
}

std::array<Glyph, 256> terminalGlyphs() {
  std::array<Glyph, 256> glyphs;
  for (int code = 0; code < 256; ++code) {
    const auto cp437 = static_cast<std::uint8_t>(code);
    const auto character = static_cast<wchar_t>(cp437ToUnicode(cp437));
    std::string bytes = inLocale(character);
    glyphs[static_cast<std::size_t>(code)] =
        bytes.empty() ? lineDrawingGlyph(cp437) : Glyph{bytes, false, ::wcwidth(character)};
  }
  return glyphs;
}

bool localeShowsInOneColumn(char32_t character) {
  const auto wide = static_cast<wchar_t>(character);
  return !inLocale(wide).empty() && ::wcwidth(wide) == 1;
}

Glyph terminalGlyphOf(char32_t character) {
  if (!localeShowsInOneColumn(character)) return {"?", false, 1};
  return {inLocale(static_cast<wchar_t>(character)), false, 1};
}

}  // namespace platform
