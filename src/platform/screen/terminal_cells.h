#pragma once
// How a screen cell looks on a curses terminal: its PC attribute byte as colours and attributes,
// and the line-drawing fallbacks of code page 437 characters. Pure functions, so that both are
// tested without a terminal.

#include <cstdint>
#include <string>

namespace platform {

// What the terminal can show: no colours (a monochrome adapter), 8 colours with bold for the
// bright ones, or 16 colours.
enum class ColourDepth { monochrome, eightColours, sixteenColours };

ColourDepth colourDepthFor(bool hasColours, int colourCount, int pairCount, bool noColourWanted);

// The curses colour number of a PC colour (0 black, 1 blue, ... 7 light grey, 8 to 15 bright).
short cursesColour(int pcColour, ColourDepth depth);

// How a cell is drawn: its curses colours (none on a monochrome terminal) and attributes.
struct CellStyle {
  short foreground = noColour;
  short background = noColour;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  static constexpr short noColour = -1;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// Attribute byte: foreground in bits 0-3, background in bits 4-6, blink in bit 7. With 8 colours
// bold gives the bright foregrounds; without colours a light background shows reversed and a
// bright foreground bold, as on a monochrome adapter.
CellStyle cellStyle(std::uint8_t attribute, ColourDepth depth);

// The controls of a terminal's attributes, empty where it lacks one.
struct AttributeControls {
  std::string blink, underline, standout, bold, reverse;
};

// The control that shows blinking: blink itself, else underline, else standout; never one that is
// the control of an attribute that already means something at this depth (bold a bright colour,
// reverse a light background), and none where no other is left.
std::string blinkControlFor(const AttributeControls& controls, ColourDepth depth);

// Where the locale cannot show the line-drawing characters: the curses alternate character
// ('q' horizontal line, 'x' vertical, 'l' top-left ...) for the code page 437 character, or 0.
char alternateCharacterFor(std::uint8_t cp437);

}  // namespace platform
