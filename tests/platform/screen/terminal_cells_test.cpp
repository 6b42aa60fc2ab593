/*
 * Checks the rules that turn PC text cells into what a terminal can show. The colour depth is
 * settled first from the terminal's abilities, and the other rules depend on it: an attribute byte
 * becomes colours and flags, with bold or reverse standing in where colours are lacking. Frame
 * characters get letters of the terminal's line-drawing set, and blinking gets a substitute where
 * the terminal has no control for it.
 */
#include "platform/screen/terminal_cells.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::CellStyle;
using platform::ColourDepth;

// Both numbers have to suffice: 256 with only 64 is held to eight colours, and 8 with 32 falls to
// monochrome. A true last argument gives monochrome whatever the numbers are.
TEST(TerminalCells, ColourDepthFollowsTheTerminal) {
  EXPECT_EQ(platform::colourDepthFor(true, 256, 65536, false), ColourDepth::sixteenColours);
  EXPECT_EQ(platform::colourDepthFor(true, 16, 256, false), ColourDepth::sixteenColours);
  EXPECT_EQ(platform::colourDepthFor(true, 8, 64, false), ColourDepth::eightColours);
  EXPECT_EQ(platform::colourDepthFor(true, 256, 64, false), ColourDepth::eightColours);
  EXPECT_EQ(platform::colourDepthFor(true, 8, 32, false), ColourDepth::monochrome);
  EXPECT_EQ(platform::colourDepthFor(false, 0, 0, false), ColourDepth::monochrome);
  EXPECT_EQ(platform::colourDepthFor(true, 256, 65536, true), ColourDepth::monochrome);
}

// The PC has blue in bit 0 and red in bit 2, curses the other way round, so these two bits change
// places: cyan 3 (011) becomes 6 (110). The bright bit stays, so 11 becomes 14.
TEST(TerminalCells, PcColoursMapToCursesColours) {
  // black blue green cyan red magenta brown grey -> curses 0 4 2 6 1 5 3 7
  const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int colour = 0; colour < 16; ++colour) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(platform::cursesColour(colour, ColourDepth::sixteenColours), expected[colour]);
    // With eight colours the bright bit is dropped: 14 is looked up as 6 and gives 3.
    EXPECT_EQ(platform::cursesColour(colour, ColourDepth::eightColours), expected[colour & 7]);
  }
}

struct StyleCase {
  int attribute;
  ColourDepth depth;
  // In the order foreground, background, bold, blink, reverse.
  CellStyle expected;
};

// The low four bits are the foreground, the next three the background and the top one blinking.
// With eight colours 0x9E blinks on background 1, curses 4, and its foreground 14 becomes 3 with
// bold for the lost brightness.
TEST(TerminalCells, AttributeBytesBecomeStyles) {
  const auto eight = ColourDepth::eightColours;
  const auto sixteen = ColourDepth::sixteenColours;
  const auto mono = ColourDepth::monochrome;
  const short none = CellStyle::noColour;
  // Curses colours: 0 black, 3 yellow (brown), 4 blue, 7 white (light grey), 11 bright yellow.
  const StyleCase cases[] = {
      {0x07, sixteen, {7, 0, false, false, false}},
      {0x1E, sixteen, {11, 4, false, false, false}},
      {0x1E, eight, {3, 4, true, false, false}},
      {0x9E, eight, {3, 4, true, true, false}},
      {0x07, mono, {none, none, false, false, false}},
      {0x0F, mono, {none, none, true, false, false}},
      {0x70, mono, {none, none, false, false, true}},
      {0xF0, mono, {none, none, false, true, true}},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE("attribute " + std::to_string(c.attribute) + " depth " +
                 std::to_string(static_cast<int>(c.depth)));
    EXPECT_EQ(platform::cellStyle(static_cast<std::uint8_t>(c.attribute), c.depth), c.expected);
  }
}

TEST(TerminalCells, LineDrawingHasAlternateCharacters) {
  const std::string singleFrame = "\xDA\xBF\xC0\xD9\xC4\xB3\xC3\xB4";
  const std::string doubleFrame = "\xC9\xBB\xC8\xBC\xCD\xBA\xCC\xB9";
  // The letters name corners, horizontal, vertical and tees in the same order as the two strings
  // above. The double frame shares the letters of the single one.
  const std::string pieces = "lkmjqxtu";
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(platform::alternateCharacterFor(static_cast<std::uint8_t>(singleFrame[i])),
              pieces[i]);
    EXPECT_EQ(platform::alternateCharacterFor(static_cast<std::uint8_t>(doubleFrame[i])),
              pieces[i]);
  }
  // Zero means that the character has no counterpart in the set and must be written as itself.
  EXPECT_EQ(platform::alternateCharacterFor('A'), 0);
  EXPECT_EQ(platform::alternateCharacterFor(0x81), 0);
}

}  // namespace

struct BlinkCase {
  const char* what;
  platform::AttributeControls controls;
  ColourDepth depth;
  std::string shownAs;
};

// Blink, underline and standout are tried in this order. One that is missing is passed over, and
// so is one equal to a control that already carries meaning at this depth: bold stands for bright
// colours except with sixteen, reverse for a light background in monochrome only.
TEST(TerminalCells, BlinkShowsAsAnAttributeThatMeansNothingElse) {
  const std::string blink = "<blink>", underline = "<ul>", standout = "<so>", bold = "<b>",
                    reverse = "<rev>";
  const BlinkCase cases[] = {
      {"a terminal that blinks",
       {blink, underline, standout, bold, reverse},
       ColourDepth::eightColours,
       blink},
      {"no blink: underline",
       {"", underline, standout, bold, reverse},
       ColourDepth::monochrome,
       underline},
      {"no blink, no underline: standout",
       {"", "", standout, bold, reverse},
       ColourDepth::eightColours,
       standout},
      {"standout is reverse, a light background here",
       {"", "", reverse, bold, reverse},
       ColourDepth::monochrome,
       ""},
      {"reverse means nothing among colours",
       {"", "", reverse, bold, reverse},
       ColourDepth::sixteenColours,
       reverse},
      {"underline is bold, a bright colour here",
       {"", bold, standout, bold, reverse},
       ColourDepth::eightColours,
       standout},
      {"bold means nothing with sixteen colours",
       {"", bold, standout, bold, reverse},
       ColourDepth::sixteenColours,
       bold},
      {"nothing at all", {"", "", "", bold, reverse}, ColourDepth::monochrome, ""},
  };
  for (const BlinkCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(platform::blinkControlFor(c.controls, c.depth), c.shownAs);
  }
}
