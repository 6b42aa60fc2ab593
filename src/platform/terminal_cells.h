#pragma once
// How a screen cell (code page 437 character, PC attribute byte) looks on a curses terminal.
// Pure functions, so that colours and line-drawing fallbacks are tested without a terminal.

#include <cstdint>

namespace platform {

// What the terminal can show: no colours (a monochrome adapter), 8 colours with bold for the
// bright ones, or 16 colours.
enum class ColourDepth { monochrome, eightColours, sixteenColours };

ColourDepth colourDepthFor(bool hasColours, int colourCount, int pairCount, bool noColourWanted);

// The curses colour number of a PC colour (0 black, 1 blue, ... 7 light grey, 8 to 15 bright).
short cursesColour(int pcColour, ColourDepth depth);
// Foreground colours that get pairs of their own: 16, or 8 when bold gives the bright ones.
int foregroundCount(ColourDepth depth);
// The colour pair of a foreground and background. Light grey on black is pair 0, which curses
// paints in those colours, so that the pairs fit terminals that offer only 64.
short colourPairOf(int foreground, int background, ColourDepth depth);

struct CellStyle {
  short pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// Attribute byte: foreground in bits 0-3, background in bits 4-6, blink in bit 7. Without
// colours a light background shows reversed and a bright foreground bold, as on a monochrome
// adapter.
CellStyle cellStyle(std::uint8_t attribute, ColourDepth depth);

// Where the locale cannot show the line-drawing characters: the curses alternate character
// ('q' horizontal line, 'x' vertical, 'l' top-left ...) for the code page 437 character, or 0.
char alternateCharacterFor(std::uint8_t cp437);

}  // namespace platform
