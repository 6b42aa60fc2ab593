#pragma once
// A character terminal that follows the bytes it is sent, so that a test sees what the user would:
// the cells, the cursor, and how often the picture scrolled. It wraps at the last column as its
// description says: with automatic margins the cursor goes on to the next line after the last
// column is written (scrolling on the bottom line); a terminal that also ignores a line feed right
// after that wrap holds the cursor on the last column until the next character instead. It knows
// the controls of the ANSI family; any other control fails the test. It keeps which character set
// each cell was written in: the line-drawing set comes in by ESC ( 0, or by SO with the second set
// taken as line drawing, as the terminals that shift to it have it.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen/shown_screen.h"

class TerminalModel {
 public:
  TerminalModel(bool automaticMargins, bool wrapsLate, int columns = platform::screenColumnCount,
                int rows = platform::screenRowCount);

  void feed(std::string_view bytes);

  // The bytes written into the cell (from 0); a blank where nothing was.
  const std::string& cellAt(int column, int row) const;
  platform::CellPosition cursor() const { return cursor_; }
  int scrolls() const { return scrolls_; }
  // The graphic attributes the cell was written in, by their numbers (1 bold, 4 underline, 5
  // blink, 7 reverse, 30 to 47 colours).
  const std::set<int>& attributesAt(int column, int row) const;
  // True where the cell was written in the line-drawing character set.
  bool lineDrawingAt(int column, int row) const;

 private:
  struct Cell {
    std::string bytes = " ";
    std::set<int> attributes;
    bool lineDrawing = false;
  };

  void print(std::string_view glyph);
  void control(char final, const std::vector<int>& parameters);
  void setAttributes(const std::vector<int>& parameters);
  void lineFeed();
  void reverseLineFeed();
  void scroll();
  void insertBlanks(int count);
  void erase(int from, int to);  // cell indices, from included, to excluded
  Cell& at(int column, int row);
  std::size_t escape(std::string_view bytes, std::size_t at);

  bool automaticMargins_;
  bool wrapsLate_;
  int columns_;
  int rows_;
  std::vector<Cell> cells_;
  platform::CellPosition cursor_{};
  bool wrapPending_ = false;
  bool insertMode_ = false;
  std::set<int> attributes_;
  bool firstSetDraws_ = false;  // ESC ( 0 chose line drawing for the first set
  bool shifted_ = false;        // SO: the second set, line drawing, is in use
  int scrolls_ = 0;
};
