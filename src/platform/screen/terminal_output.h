#pragma once
// The bytes that bring a terminal up to date with the cells of the screen memory that changed:
// the cells in the order that sends the fewest, the cursor taken the cheapest way from cell to
// cell, and only the attributes that differ from those already on. Knows the terminal only by its
// control strings, so it is tested without one.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/screen/shown_screen.h"
#include "platform/screen/terminal_cells.h"
#include "platform/screen/text_screen.h"

namespace platform {

// The controls of a terminal description, filled in where they take numbers; an empty string
// (or an empty function) where the terminal lacks the control.
struct TerminalControls {
  std::string normal;  // every attribute off, the standard colours
  std::string bold, blink, reverse;
  std::string alternateOn, alternateOff;   // the line-drawing character set
  std::string left, right, up, down;       // one column or row that way
  std::string carriageReturn;              // to the first column
  std::string clear;                       // clears the terminal and puts the cursor top left
  bool clearTakesBackground = false;       // cleared cells take the background colour on
  std::array<std::string, 16> foreground;  // by curses colour number
  std::array<std::string, 8> background;
  std::function<std::string(int row, int column)> moveTo;  // from 0
  std::function<std::string(int column)> moveToColumn;
  std::function<std::string(int row)> moveToRow;
  std::function<std::string(int count)> moveLeft, moveRight, moveUp, moveDown;
  std::function<std::string(int count)> erase;  // blanks from the cursor on, which stays
  bool lastCellScrolls = false;     // writing the terminal's bottom-right cell scrolls it
  std::string insertCharacter;      // a blank in at the cursor, the rest of the row moved right
  std::string insertOn, insertOff;  // from on to off, what is written moves the rest right
  bool cursorHides = false;         // the cursor can be hidden, as it is for the whole run
};

// How a character reaches the terminal: its bytes, whether they are in the line-drawing set, and
// the columns they take.
struct Glyph {
  std::string bytes;
  bool alternate = false;
  int width = 1;
};

// The glyph of a character that code page 437 lacks.
using OtherGlyph = std::function<Glyph(char32_t character)>;

class TerminalOutput {
 public:
  // `glyphs` by code page 437 byte, for the characters those bytes put in the screen memory;
  // `otherGlyph` for any other character (a question mark where there is none).
  TerminalOutput(TerminalControls controls, std::array<Glyph, 256> glyphs, ColourDepth depth,
                 OtherGlyph otherGlyph = {});

  // Clears the terminal to blanks of the attribute byte, where clearing can give their look; false
  // (and nothing written) where it cannot.
  bool clear(std::uint8_t attribute, std::string& out);
  // Draws the cells as the screen memory has them, in whichever order costs least; the attributes
  // stay as the last cell left them, as the next update may want them again.
  std::string draw(const ScreenImage& screen, const std::vector<CellPosition>& cells);
  // Every attribute off where some may be on: what curses and the shell expect to find before
  // they write to the terminal.
  std::string normalLook();
  // Where the cursor cannot be hidden, takes it to the input cursor, or out of the way to the
  // bottom-right corner while no field is edited; nothing where it is hidden or there already.
  std::string park(const ScreenImage& screen, std::optional<CellPosition> inputCursor);
  // Something else wrote to the terminal: where its cursor stands and which attributes are on is
  // no longer known.
  void forget();
  // The terminal's size in cells, the screen's until told otherwise: the screen's corner is the
  // terminal's bottom-right cell only where the two are of one size, and written as it is where
  // the terminal has room beside or below it.
  void setTerminalSize(int columns, int rows);

 private:
  // The attributes a cell is written in.
  struct Look {
    CellStyle style;
    bool alternate = false;
    friend bool operator==(const Look&, const Look&) = default;
  };

  // What is known of the terminal between two writes.
  struct State {
    Look look{};
    bool lookKnown = false;
    CellPosition cursor{};
    bool cursorKnown = false;
  };

  bool clearable(const Look& look) const;
  std::vector<std::vector<CellPosition>> orders(const ScreenImage& screen,
                                                const std::vector<CellPosition>& cells) const;
  std::vector<std::vector<CellPosition>> forwardOrders(
      const ScreenImage& screen, const std::vector<CellPosition>& cells) const;
  bool reversible(const ScreenImage& screen, const std::vector<CellPosition>& cells) const;
  std::string drawInOrder(const ScreenImage& screen, const std::vector<CellPosition>& cells);
  Look lookOf(const ScreenImage& screen, CellPosition cell) const;
  int blankRun(const ScreenImage& screen, const std::vector<CellPosition>& cells,
               std::size_t from) const;
  bool erasedCheaper(const ScreenImage& screen, CellPosition first, int count) const;
  const Glyph& glyphOf(const ScreenImage& screen, CellPosition cell) const;
  void moveTo(const ScreenImage& screen, CellPosition cell, std::string& out);
  std::string moveBetween(const ScreenImage& screen, CellPosition from, CellPosition to) const;
  std::string verticalMove(int from, int to) const;
  std::optional<std::string> horizontalMove(const ScreenImage& screen, CellPosition from,
                                            CellPosition to) const;
  std::optional<std::string> rewrite(const ScreenImage& screen, CellPosition from,
                                     CellPosition to) const;
  void changeLook(const Look& wanted, std::string& out);
  void write(const ScreenImage& screen, CellPosition cell, std::string& out);
  void writeCorner(const ScreenImage& screen, std::string& out);

  TerminalControls controls_;
  std::array<Glyph, 256> glyphs_;
  OtherGlyph otherGlyph_;
  mutable std::unordered_map<char32_t, Glyph> otherGlyphs_;  // those asked for so far
  ColourDepth depth_;
  std::string normalKeepingSet_;  // `normal` without the part that leaves the line-drawing set
  State state_{};
  bool cornerScrolls_ = false;
};

// The bytes that bring the terminal from what `shown` holds to `wanted`, which then counts as
// shown, and park the cursor. A terminal that shows nothing known is cleared to blanks first where
// it can be, so that only the other cells need drawing.
std::string bringUpToDate(TerminalOutput& output, ShownScreen& shown, const ScreenImage& wanted,
                          std::optional<CellPosition> inputCursor);

}  // namespace platform
