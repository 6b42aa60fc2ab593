/*
 * Keeps a grid of character cells and writes text into it the way a text-mode screen does; only
 * the bell goes straight to the display. One static record holds the cells, the region, the write
 * position, the attribute and the input cursor, and the functions share it. Characters are first
 * tried as controls, then stored as cells, wrapping and scrolling inside the region. Write
 * positions are kept absolute and counted from 1, while callers of gotoXY give them relative to
 * the region.
 */
#include "platform/screen/text_screen.h"

#include <algorithm>

#include "platform/screen/display.h"
#include "platform/text/cp437.h"

namespace platform {
namespace {

// Every cell a blank in the standard attribute.
constexpr ScreenImage blankScreenImage() {
  ScreenImage image{};
  image.fill({U' ', 0x07});
  return image;
}

// The screen room's record: what the screen shows and where the text services write.
struct TextScreenState {
  ScreenImage memory = blankScreenImage();
  ScreenRegion region;
  int column = 1;  // absolute
  int row = 1;
  std::uint8_t attribute = 0x07;
  std::optional<CellPosition> inputCursor;  // on the screen
};

// Initialised at compile time, so static initialisers elsewhere can already use it.
constinit TextScreenState textScreen;

TextScreenState& state() { return textScreen; }

// Takes absolute positions from 1 and checks no range: callers must stay on the screen.
int indexOf(int column, int row) { return (row - 1) * screenColumnCount + (column - 1); }

void putCell(int column, int row, char32_t c, std::uint8_t attribute) {
  state().memory[indexOf(column, row)] = {c, attribute};
}

// Uses the current attribute, so rows freed by scrolling or clearing take the background set last.
void blankRow(int row) {
  auto& s = state();
  for (int c = s.region.left; c <= s.region.right; ++c) putCell(c, row, ' ', s.attribute);
}

void copyRow(int fromRow, int toRow) {
  auto& s = state();
  const int width = s.region.right - s.region.left + 1;
  std::copy_n(s.memory.begin() + indexOf(s.region.left, fromRow), width,
              s.memory.begin() + indexOf(s.region.left, toRow));
}

// Runs from the top down, so that each row is copied before it is overwritten. A region of one row
// is just blanked.
void scrollUp() {
  auto& s = state();
  for (int r = s.region.top; r < s.region.bottom; ++r) copyRow(r + 1, r);
  blankRow(s.region.bottom);
}

// Leaves the column alone; returning to the left edge takes a separate character 13.
void lineFeed() {
  auto& s = state();
  if (s.row < s.region.bottom) {
    ++s.row;
  } else {
    scrollUp();
  }
}

// Acts on a control character and gives true, or gives false for any other.
bool actOnControl(char32_t c) {
  auto& s = state();
  switch (c) {
    case 7:
      installedDisplay().bell();
      return true;
    case 8:
      if (s.column > s.region.left) --s.column;
      return true;
    case 10:
      lineFeed();
      return true;
    case 13:
      s.column = s.region.left;
      return true;
    default:
      return false;
  }
}

void writeCell(char32_t c) {
  auto& s = state();
  putCell(s.column, s.row, c, s.attribute);
  // Wraps as soon as the last column is filled, so a character in the region's bottom-right cell
  // scrolls it at once, and a line of exactly the region's width ended by writeLine is followed by
  // an empty row.
  if (++s.column > s.region.right) {
    s.column = s.region.left;
    lineFeed();
  }
}

}  // namespace

char32_t screenCharacterOf(std::uint8_t cp437) { return cp437 == 0 ? 0 : cp437ToUnicode(cp437); }

std::optional<std::uint8_t> cp437ByteOf(char32_t character) {
  if (character == 0) return 0;
  const int code = cp437OfGlyph(character);
  if (code < 0) return std::nullopt;
  return static_cast<std::uint8_t>(code);
}

ScreenImage& screenMemory() { return state().memory; }

// A region that is empty or off the screen is ignored, and the old one stays with its write
// position.
void setRegion(int left, int top, int right, int bottom) {
  const bool fits = left >= 1 && top >= 1 && right <= screenColumnCount && bottom <= screenRowCount;
  if (!fits || left > right || top > bottom) return;
  auto& s = state();
  s.region = {left, top, right, bottom};
  s.column = left;
  s.row = top;
}

ScreenRegion activeRegion() { return state().region; }

void clearRegion() {
  auto& s = state();
  for (int r = s.region.top; r <= s.region.bottom; ++r) blankRow(r);
  s.column = s.region.left;
  s.row = s.region.top;
}

void gotoXY(int column, int row) {
  auto& s = state();
  // With the region's left at 10, column 3 gives 12.
  const int x = s.region.left + column - 1;
  const int y = s.region.top + row - 1;
  if (column < 1 || row < 1 || x > s.region.right || y > s.region.bottom) return;
  s.column = x;
  s.row = y;
}

void setInputCursor(int column, int row) {
  const ScreenRegion& region = state().region;
  const int x = region.left + column - 1;
  const int y = region.top + row - 1;
  if (column < 1 || row < 1 || x > region.right || y > region.bottom) return;
  // Stored from 0 and absolute, so a later change of region does not move it.
  state().inputCursor = CellPosition{x - 1, y - 1};
}

void clearInputCursor() { state().inputCursor.reset(); }

std::optional<CellPosition> inputCursor() { return state().inputCursor; }

int cursorColumn() { return state().column - state().region.left + 1; }
int cursorRow() { return state().row - state().region.top + 1; }
int cursorScreenColumn() { return state().column; }
int cursorScreenRow() { return state().row; }

void writeChar(char ch) {
  // A plain char may be signed: without the cast, bytes from 128 up could turn into huge character
  // values.
  const auto c = static_cast<std::uint8_t>(ch);
  if (!actOnControl(c)) writeCell(screenCharacterOf(c));
}

void writeText(std::string_view text) {
  for (char c : text) writeChar(c);
}

void writeCharacters(std::u32string_view characters) {
  for (const char32_t c : characters) {
    if (!actOnControl(c)) writeCell(c);
  }
}

void writeAt(int column, int row, std::string_view text) {
  gotoXY(column, row);
  writeText(text);
}

void writeLine(std::string_view text) {
  writeText(text);
  writeText("\r\n");
}

void insertLine() {
  auto& s = state();
  // Runs from the bottom up for the same reason that scrolling runs down; the bottom row's content
  // is lost.
  for (int r = s.region.bottom; r > s.region.top; --r) copyRow(r - 1, r);
  blankRow(s.region.top);
}

void setForeground(int colour) {
  auto& s = state();
  // Bit 7 of the colour sets or clears blink: attribute 0x17 with colour 0x8E gives 0x9E, with
  // 0x0E it gives 0x1E.
  s.attribute = static_cast<std::uint8_t>((s.attribute & 0x70) | (colour & 0x0F) | (colour & 0x80));
}

void setBackground(int colour) {
  auto& s = state();
  // Keeps foreground and blink; only three bits of the colour count, so 9 acts as 1.
  s.attribute = static_cast<std::uint8_t>((s.attribute & 0x8F) | ((colour & 0x07) << 4));
}

ScreenCell cellAt(int screenColumn, int screenRow) {
  return state().memory[indexOf(screenColumn, screenRow)];
}

void resetTextScreen() { textScreen = TextScreenState{}; }

}  // namespace platform
