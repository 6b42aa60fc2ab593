#pragma once
// The 80 x 25 screen memory and the text-mode services that work on it: an active region, a
// cursor relative to it, writing with wrap and scroll, inserting a line, and the current colours.
// None of this knows about a terminal; the installed display shows the memory when keys are read.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

inline constexpr int screenColumnCount = 80;
inline constexpr int screenRowCount = 25;
inline constexpr int screenCellCount = screenColumnCount * screenRowCount;

// A cell of the screen memory: the character it shows, as a code point, and its colour attribute
// (foreground in bits 0-3, background in bits 4-6, blink in bit 7).
struct ScreenCell {
  char32_t character = 0;
  std::uint8_t attribute = 0;
  friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

// The cells row by row, from the top-left one.
using ScreenImage = std::array<ScreenCell, screenCellCount>;

// The character a code page 437 byte puts in a cell: the one the PC screen shows for it, with 0
// kept as 0 (shown blank, as on the PC).
char32_t screenCharacterOf(std::uint8_t cp437);
// The code page 437 byte that puts this character in a cell, or none.
std::optional<std::uint8_t> cp437ByteOf(char32_t character);

// A cell by its column and row, from 0.
struct CellPosition {
  int column = 0;
  int row = 0;
  friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

struct ScreenRegion {
  int left = 1;
  int top = 1;
  int right = screenColumnCount;
  int bottom = screenRowCount;
  friend bool operator==(const ScreenRegion&, const ScreenRegion&) = default;
};

ScreenImage& screenMemory();

// Sets the active region (screen columns and rows from 1); a region that does not fit the screen
// or has its corners reversed is ignored. Puts the cursor in the region's top-left corner.
void setRegion(int left, int top, int right, int bottom);
ScreenRegion activeRegion();
// Fills the region with blanks in the current colours; cursor to its top-left corner.
void clearRegion();
// Cursor position relative to the region, from 1; a position outside the region is ignored.
void gotoXY(int column, int row);
int cursorColumn();
int cursorRow();
// Absolute cursor position on the screen, from 1.
int cursorScreenColumn();
int cursorScreenRow();
// While a field is edited: where it takes its next character, at (column, row) of the region. A
// terminal that cannot hide its cursor shows it there, and out of the way while no field is.
void setInputCursor(int column, int row);
void clearInputCursor();
std::optional<CellPosition> inputCursor();
// Writes code page 437 bytes at the cursor in the current colours, wrapping and scrolling as a PC
// console does; 7 rings the bell, 8 steps back, 10 is a line feed, 13 a carriage return.
void writeText(std::string_view text);
void writeChar(char c);
// The same for characters of any alphabet, as code points; 7, 8, 10 and 13 act as above.
void writeCharacters(std::u32string_view characters);
// Moves the cursor to (column, row) of the region and writes the text there.
void writeAt(int column, int row, std::string_view text);
// Writes the text and a line end (13, 10).
void writeLine(std::string_view text = {});
// Moves the region's rows down by one from the top, blanking the top row.
void insertLine();
// Foreground: low four bits and the blink bit (128); background: low three bits.
void setForeground(int colour);
void setBackground(int colour);

ScreenCell cellAt(int screenColumn, int screenRow);

// Back to a blank 7-on-0 screen, the whole screen as region and the cursor at 1, 1.
void resetTextScreen();

}  // namespace platform
