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
inline constexpr int screenByteCount = screenColumnCount * screenRowCount * 2;

// Character byte (code page 437) then attribute byte for each cell, row by row.
using ScreenImage = std::array<std::uint8_t, screenByteCount>;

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
// Writes at the cursor in the current colours, wrapping and scrolling as a PC console does;
// 7 rings the bell, 8 steps back, 10 is a line feed, 13 a carriage return.
void writeText(std::string_view text);
void writeChar(char c);
// Moves the cursor to (column, row) of the region and writes the text there.
void writeAt(int column, int row, std::string_view text);
// Writes the text and a line end (13, 10).
void writeLine(std::string_view text = {});
// Moves the region's rows down by one from the top, blanking the top row.
void insertLine();
// Foreground: low four bits and the blink bit (128); background: low three bits.
void setForeground(int colour);
void setBackground(int colour);

// The character and the colour attribute of a cell of the screen memory.
struct ScreenCell {
  std::uint8_t character = 0;
  std::uint8_t attribute = 0;
};
ScreenCell cellAt(int screenColumn, int screenRow);

// Back to a blank 7-on-0 screen, the whole screen as region and the cursor at 1, 1.
void resetTextScreen();

}  // namespace platform
