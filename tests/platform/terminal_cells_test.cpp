/*
 * Checks, without a terminal, how the colours, attribute bytes and line pieces of a PC text screen
 * become what curses can show. The colour depth decides how colours and styles turn out: which
 * colour numbers and pairs there are, and whether brightness goes into the pair or into bold. The
 * tests share no state.
 */
#include "platform/terminal_cells.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using platform::CellStyle;
using platform::ColourDepth;

TEST(TerminalCells, ColourDepthFollowsTheTerminal) {
  EXPECT_EQ(platform::colourDepthFor(true, 256, 65536, false), ColourDepth::sixteenColours);
  EXPECT_EQ(platform::colourDepthFor(true, 16, 256, false), ColourDepth::sixteenColours);
  EXPECT_EQ(platform::colourDepthFor(true, 8, 64, false), ColourDepth::eightColours);
  // Pairs count as well as colours: 16 foregrounds on 8 backgrounds need 128 pairs, so 256 colours
  // with only 64 pairs come down to eight.
  EXPECT_EQ(platform::colourDepthFor(true, 256, 64, false), ColourDepth::eightColours);
  EXPECT_EQ(platform::colourDepthFor(true, 8, 32, false), ColourDepth::monochrome);
  EXPECT_EQ(platform::colourDepthFor(false, 0, 0, false), ColourDepth::monochrome);
  EXPECT_EQ(platform::colourDepthFor(true, 256, 65536, true), ColourDepth::monochrome);
}

TEST(TerminalCells, PcColoursMapToCursesColours) {
  // black blue green cyan red magenta brown grey -> curses 0 4 2 6 1 5 3 7
  const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int colour = 0; colour < 16; ++colour) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(platform::cursesColour(colour, ColourDepth::sixteenColours), expected[colour]);
    // Eight colours drop the brightness bit: yellow, 14, is 11 with sixteen colours, but 14 & 7 =
    // 6 gives 3 here.
    EXPECT_EQ(platform::cursesColour(colour, ColourDepth::eightColours), expected[colour & 7]);
  }
}

TEST(TerminalCells, EveryColourCombinationHasItsOwnPairWithinTheTerminalsPairs) {
  for (const ColourDepth depth : {ColourDepth::eightColours, ColourDepth::sixteenColours}) {
    const int foregrounds = platform::foregroundCount(depth);
    std::set<short> pairs;
    for (int background = 0; background < 8; ++background) {
      for (int foreground = 0; foreground < foregrounds; ++foreground) {
        const short pair = platform::colourPairOf(foreground, background, depth);
        EXPECT_GE(pair, 0);
        EXPECT_LT(pair, foregrounds * 8);
        pairs.insert(pair);
      }
    }
    // As each pair is in range, a full count proves that no two combinations share one: 64 pairs
    // for eight colours, 128 for sixteen.
    EXPECT_EQ(static_cast<int>(pairs.size()), foregrounds * 8);
    // Light grey on black must be pair 0, which curses keeps for its default colours.
    EXPECT_EQ(platform::colourPairOf(7, 0, depth), 0);
  }
}

struct StyleCase {
  int attribute;
  ColourDepth depth;
  CellStyle expected;
};

// 0x9E is blink (0x80), background 1 and foreground 14; with eight colours 14 becomes 6 and bold.
// In monochrome the pair stays 0 and the light background of 0x70 sets the last flag.
TEST(TerminalCells, AttributeBytesBecomeStyles) {
  const auto eight = ColourDepth::eightColours;
  const auto sixteen = ColourDepth::sixteenColours;
  const auto mono = ColourDepth::monochrome;
  const short yellowOnBlue16 = platform::colourPairOf(14, 1, sixteen);
  const short brownOnBlue8 = platform::colourPairOf(6, 1, eight);
  const StyleCase cases[] = {
      {0x07, sixteen, {0, false, false, false}},
      {0x1E, sixteen, {yellowOnBlue16, false, false, false}},
      {0x1E, eight, {brownOnBlue8, true, false, false}},
      {0x9E, eight, {brownOnBlue8, true, true, false}},
      {0x07, mono, {0, false, false, false}},
      {0x0F, mono, {0, true, false, false}},
      {0x70, mono, {0, false, false, true}},
      {0xF0, mono, {0, false, true, true}},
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
  const std::string pieces = "lkmjqxtu";
  // The strings go by position: both frames' characters at i must give the same piece, so double
  // lines share the pieces of single ones.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(platform::alternateCharacterFor(static_cast<std::uint8_t>(singleFrame[i])), pieces[i]);
    EXPECT_EQ(platform::alternateCharacterFor(static_cast<std::uint8_t>(doubleFrame[i])), pieces[i]);
  }
  EXPECT_EQ(platform::alternateCharacterFor('A'), 0);
  // A code above 0x7F is not enough: one that is no line piece gives 0 too.
  EXPECT_EQ(platform::alternateCharacterFor(0x81), 0);
}

}  // namespace
