/*
 * Translates PC characters and attribute bytes into what a curses terminal can show. The colour
 * depth is chosen first from the terminal's abilities, and the colour, style and blink functions
 * then follow it. Nothing is kept between calls.
 */
#include "platform/screen/terminal_cells.h"

#include <array>
#include <initializer_list>

namespace platform {

namespace {

// PC colour order (blue, green, cyan, red, magenta, brown, grey) to curses order (red, green,
// yellow, blue, magenta, cyan, white).
constexpr std::array<short, 8> cursesOrder{0, 4, 2, 6, 1, 5, 3, 7};

struct AlternateCharacter {
  std::uint8_t cp437;
  char letter;
};

// Single and double lines alike become the terminal's line pieces.
constexpr AlternateCharacter alternateCharacters[] = {
    {0xB3, 'x'}, {0xBA, 'x'}, {0xC4, 'q'}, {0xCD, 'q'}, {0xDA, 'l'}, {0xC9, 'l'}, {0xD5, 'l'},
    {0xD6, 'l'}, {0xBF, 'k'}, {0xBB, 'k'}, {0xB7, 'k'}, {0xB8, 'k'}, {0xC0, 'm'}, {0xC8, 'm'},
    {0xD3, 'm'}, {0xD4, 'm'}, {0xD9, 'j'}, {0xBC, 'j'}, {0xBD, 'j'}, {0xBE, 'j'}, {0xC3, 't'},
    {0xCC, 't'}, {0xC6, 't'}, {0xC7, 't'}, {0xB4, 'u'}, {0xB9, 'u'}, {0xB5, 'u'}, {0xB6, 'u'},
    {0xC2, 'w'}, {0xCB, 'w'}, {0xD1, 'w'}, {0xD2, 'w'}, {0xC1, 'v'}, {0xCA, 'v'}, {0xCF, 'v'},
    {0xD0, 'v'}, {0xC5, 'n'}, {0xCE, 'n'}, {0xD7, 'n'}, {0xD8, 'n'}, {0xB0, 'a'}, {0xB1, 'a'},
    {0xB2, 'a'}, {0xDB, '0'}, {0xDC, '0'}, {0xDD, '0'}, {0xDE, '0'}, {0xDF, '0'}, {0xFE, '0'},
    {0xF8, 'f'}, {0xF1, 'g'}, {0xF9, '~'}, {0xFA, '~'}, {0xF3, 'y'}, {0xF2, 'z'}, {0xE3, '{'},
    {0x9C, '}'}, {0x18, '-'}, {0x19, '.'}, {0x1A, '+'}, {0x1B, ','}, {0x1E, '-'}, {0x1F, '.'},
    {0x10, '+'}, {0x11, ','}, {0x07, '~'}, {0x04, '`'},
};

}  // namespace

ColourDepth colourDepthFor(bool hasColours, int colourCount, int pairCount, bool noColourWanted) {
  if (noColourWanted || !hasColours || colourCount < 8) return ColourDepth::monochrome;
  // Sixteen foregrounds on eight backgrounds need 128 pairs; a terminal with 16 colours but only
  // 64 pairs gets eight colours.
  if (colourCount >= 16 && pairCount >= 16 * 8) return ColourDepth::sixteenColours;
  if (pairCount >= 8 * 8) return ColourDepth::eightColours;
  return ColourDepth::monochrome;
}

// Bright blue, 9, has base 4: it becomes 12 with sixteen colours, and stays 4 otherwise, where
// cellStyle adds bold at eight colours.
short cursesColour(int pcColour, ColourDepth depth) {
  const short base = cursesOrder[pcColour & 7];
  const bool bright = (pcColour & 8) != 0;
  return bright && depth == ColourDepth::sixteenColours ? static_cast<short>(base + 8) : base;
}

// For 0x1E, yellow on blue, sixteen colours give 11 on 4, eight colours give 3 on 4 with bold, and
// monochrome gives reverse and bold with no colours.
CellStyle cellStyle(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  CellStyle style;
  style.blink = (attribute & 0x80) != 0;
  if (depth == ColourDepth::monochrome) {
    style.reverse = background != 0;
    style.bold = (foreground & 8) != 0;
    return style;
  }
  style.foreground = cursesColour(foreground, depth);
  style.background = cursesColour(background, depth);
  style.bold = depth == ColourDepth::eightColours && (foreground & 8) != 0;
  return style;
}

std::string blinkControlFor(const AttributeControls& controls, ColourDepth depth) {
  // Bold is taken at monochrome and eight colours, because cellStyle uses it there for bright
  // foregrounds.
  const bool boldTaken = depth != ColourDepth::sixteenColours;
  const bool reverseTaken = depth == ColourDepth::monochrome;
  const auto free = [&](const std::string& control) {
    return !control.empty() && !(boldTaken && control == controls.bold) &&
           !(reverseTaken && control == controls.reverse);
  };
  // The order is the preference. If only standout exists and equals reverse, monochrome gets
  // nothing, while eight colours can use it as long as it differs from bold.
  for (const std::string* candidate : {&controls.blink, &controls.underline, &controls.standout}) {
    if (free(*candidate)) return *candidate;
  }
  return {};
}

char alternateCharacterFor(std::uint8_t cp437) {
  for (const AlternateCharacter& alternate : alternateCharacters) {
    if (alternate.cp437 == cp437) return alternate.letter;
  }
  // Zero tells the caller that the table has no substitute, as for ordinary letters.
  return 0;
}

}  // namespace platform
