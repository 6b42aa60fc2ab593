#include "platform/screen/terminal_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::CellPosition;
using platform::ColourDepth;
using platform::ScreenImage;
using platform::TerminalOutput;

// Readable controls: a move by address costs more than one to a column, which costs more than a
// step left.
platform::TerminalControls readableControls(bool clearTakesBackground = true) {
  platform::TerminalControls controls;
  controls.normal = "<n>";
  controls.bold = "<b>";
  controls.blink = "<k>";
  controls.reverse = "<r>";
  controls.alternateOn = "<a>";
  controls.alternateOff = "</a>";
  controls.left = "<l>";
  controls.clear = "<c>";
  // Tells whether a clear leaves blanks in the current background colour or in the terminal's own.
  controls.clearTakesBackground = clearTakesBackground;
  for (int colour = 0; colour < 16; ++colour) {
    controls.foreground[static_cast<std::size_t>(colour)] = "<f" + std::to_string(colour) + ">";
  }
  // Eight are enough, as an attribute byte has only three bits for the background.
  for (int colour = 0; colour < 8; ++colour) {
    controls.background[static_cast<std::size_t>(colour)] = "<g" + std::to_string(colour) + ">";
  }
  controls.moveTo = [](int row, int column) {
    return "<move " + std::to_string(row) + "," + std::to_string(column) + ">";
  };
  controls.moveToColumn = [](int column) { return "<col " + std::to_string(column) + ">"; };
  controls.erase = [](int count) { return "<e" + std::to_string(count) + ">"; };
  return controls;
}

// Characters as themselves; the single line as the line-drawing 'q'; the smiley two columns wide.
std::array<platform::Glyph, 256> readableGlyphs() {
  std::array<platform::Glyph, 256> glyphs;
  for (int code = 0; code < 256; ++code) {
    glyphs[static_cast<std::size_t>(code)] = {std::string(1, static_cast<char>(code)), false, 1};
  }
  glyphs[0xC4] = {"q", true, 1};
  glyphs[0x01] = {"@@", false, 2};
  return glyphs;
}

// The controls as xterm has them: each move costs what it costs there.
platform::TerminalControls xtermControls() {
  platform::TerminalControls controls = readableControls();
  controls.normal = "\x1b(B\x1b[m";
  controls.alternateOff = "\x1b(B";
  controls.blink = "\x1b[5m";
  controls.foreground[7] = "\x1b[37m";
  controls.foreground[8] = "\x1b[90m";
  controls.background[0] = "\x1b[40m";
  controls.background[4] = "\x1b[44m";
  const auto counted = [](char final) {
    return [final](int count) { return "\x1b[" + std::to_string(count) + final; };
  };
  controls.moveTo = [](int row, int column) {
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
  };
  controls.moveToColumn = [](int column) { return "\x1b[" + std::to_string(column + 1) + "G"; };
  controls.moveToRow = [](int row) { return "\x1b[" + std::to_string(row + 1) + "d"; };
  controls.left = "\b";
  controls.right = "\x1b[C";
  controls.up = "\x1b[A";
  controls.down = "\n";
  controls.carriageReturn = "\r";
  controls.moveLeft = counted('D');
  controls.moveRight = counted('C');
  controls.moveUp = counted('A');
  controls.moveDown = counted('B');
  return controls;
}

constexpr std::uint8_t text = 0x18;    // dark grey on blue: curses colours 8 and 4
constexpr std::uint8_t marked = 0x87;  // blinking light grey on black: 7 and 0
constexpr std::uint8_t blank = 0x07;   // light grey on black

class TerminalOutputTest : public testing::Test {
 protected:
  TerminalOutput output{readableControls(), readableGlyphs(), ColourDepth::sixteenColours};
  ScreenImage screen{};

  void put(int column, int row, std::string_view characters, std::uint8_t attribute) {
    for (char c : characters) {
      screen[static_cast<std::size_t>(row * platform::screenColumnCount + column)] = {
          platform::screenCharacterOf(static_cast<std::uint8_t>(c)), attribute};
      ++column;
    }
  }
  std::string draw(const std::vector<CellPosition>& cells) { return output.draw(screen, cells); }
};

// A row of the grid, "A B C" from column 10, the cursor (marked) moving right over the letters.
TEST_F(TerminalOutputTest, ACursorMoveStepsBackAndWritesTheCellBetweenAgain) {
  put(10, 5, "A B C", text);
  put(10, 5, "A", marked);
  draw({{10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 5}});
  put(10, 5, "A", text);
  put(12, 5, "B", marked);
  EXPECT_EQ(draw({{10, 5}, {12, 5}}), "<col 10>A <k><f7><g0>B");
  put(12, 5, "B", text);
  put(14, 5, "C", marked);
  EXPECT_EQ(draw({{12, 5}, {14, 5}}), "<l><n><f8><g4>B <k><f7><g0>C");
}

struct LookCase {
  const char* what;
  std::vector<std::uint8_t> attributes;  // of the cells from column 0 on, drawn in one go
  std::string characters;
  std::string expected;
};

TEST_F(TerminalOutputTest, OnlyTheAttributesThatDifferAreSent) {
  const LookCase cases[] = {
      {"one look for a run", {text, text, text}, "abc", "<n><f8><g4>abc"},
      {"a colour changes alone", {text, 0x1E}, "ab", "<n><f8><g4>a<f11>b"},
      {"blink goes off with all the others", {marked, text}, "ab", "<n><k><f7><g0>a<n><f8><g4>b"},
      {"line pieces in their own set", {blank, blank, blank}, "\xC4\xC4x", "<n><f7><g0><a>qq</a>x"},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.what);
    output.forget();
    std::vector<CellPosition> cells;
    for (std::size_t i = 0; i < c.characters.size(); ++i) {
      put(static_cast<int>(i), 0, c.characters.substr(i, 1), c.attributes[i]);
      cells.push_back({static_cast<int>(i), 0});
    }
    EXPECT_EQ(draw(cells), "<move 0,0>" + c.expected);
  }
}

TEST_F(TerminalOutputTest, TheLineDrawingSetIsLeftBeforeAllGoesOff) {
  put(0, 0, "\xC4", marked);
  put(1, 0, "b", text);
  EXPECT_EQ(draw({{0, 0}}), "<move 0,0><n><k><f7><g0><a>q");
  EXPECT_EQ(draw({{1, 0}}), "</a><n><f8><g4>b");
  EXPECT_EQ(output.normalLook(), "<n>");
  EXPECT_EQ(output.normalLook(), "");
}

TEST_F(TerminalOutputTest, AfterTheLastColumnOrAWideCharacterTheCursorIsMovedByAddress) {
  put(78, 3, "wx", blank);
  put(10, 4, "\x01y", blank);
  draw({{79, 3}});
  EXPECT_EQ(draw({{78, 3}}), "<move 3,78>w");
  EXPECT_EQ(draw({{10, 4}, {11, 4}}), "<move 4,10>@@<move 4,11>y");
}

TEST_F(TerminalOutputTest, ClearingGivesBlanksOnlyInTheLookTheTerminalCanClearTo) {
  std::string out;
  EXPECT_TRUE(output.clear(blank, out));
  EXPECT_EQ(out, "<n><f7><g0><c>");
  out.clear();
  // A refused clear must leave the string untouched, so that the caller can draw the blanks as
  // cells instead.
  EXPECT_FALSE(output.clear(marked, out));  // blinking
  EXPECT_EQ(out, "");

  // This terminal clears to its own colours, which need not be light grey on black, so even that
  // look is refused. In monochrome no colours are asked for and the same terminal can clear.
  TerminalOutput plainClear{readableControls(false), readableGlyphs(), ColourDepth::sixteenColours};
  EXPECT_FALSE(plainClear.clear(blank, out));
  EXPECT_EQ(out, "");
  TerminalOutput monochrome{readableControls(false), readableGlyphs(), ColourDepth::monochrome};
  EXPECT_TRUE(monochrome.clear(blank, out));
  EXPECT_EQ(out, "<n><c>");
}

TEST_F(TerminalOutputTest, LongRunsOfBlanksAreErasedShortOnesWritten) {
  std::string cleared;
  ASSERT_TRUE(output.clear(blank, cleared));
  put(0, 0, "a" + std::string(20, ' ') + "b", text);
  put(0, 1, "c   d", text);
  std::vector<CellPosition> cells;
  for (int column = 0; column < 22; ++column) cells.push_back({column, 0});
  EXPECT_EQ(draw(cells), "<f8><g4>a<e20><col 21>b");
  EXPECT_EQ(draw({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}), "<move 1,0>c   d");
}

// A character of code page 437 goes out as its byte's glyph, whichever alphabet wrote it; any
// other as the terminal's glyph for it, or a question mark where the terminal gives none.
TEST_F(TerminalOutputTest, ACharacterCodePage437LacksGoesOutAsTheTerminalShowsIt) {
  const platform::OtherGlyph braced = [](char32_t c) {
    return platform::Glyph{"{" + std::to_string(static_cast<unsigned>(c)) + "}", false, 1};
  };
  TerminalOutput withGlyphs{readableControls(), readableGlyphs(), ColourDepth::sixteenColours,
                            braced};
  const auto at = [this](int column, char32_t character) {
    screen[static_cast<std::size_t>(column)] = {character, blank};
  };
  at(0, U'\u03A3');  // Sigma, code page 437's 0xE4
  at(1, U'\u0416');  // Zhe
  at(2, U'\u2500');  // the single line
  EXPECT_EQ(withGlyphs.draw(screen, {{0, 0}, {1, 0}, {2, 0}}),
            "<move 0,0><n><f7><g0>\xE4{1046}<a>q");
  EXPECT_EQ(output.draw(screen, {{0, 0}, {1, 0}}), "<move 0,0><n><f7><g0>\xE4?");
}

// Controls of the usual form "ESC [ parameters m" join into one sequence; others stay apart.
TEST_F(TerminalOutputTest, AttributesGoOutAsOneSequenceWhereTheTerminalSetsThemSo) {
  TerminalOutput xtermLike{xtermControls(), readableGlyphs(), ColourDepth::sixteenColours};
  put(0, 0, "m5", marked);
  put(1, 0, "5", text);
  EXPECT_EQ(xtermLike.draw(screen, {{0, 0}, {1, 0}}),
            "\x1b[1;2H\x1b(B\x1b[0;90;44m5\r\x1b[5;37;40mm");
}

}  // namespace

namespace {

struct MoveCase {
  const char* what;
  CellPosition from, to;  // the cell written last, and the next
  std::string expected;   // the move and the next cell's letter
};

class XtermOutputTest : public TerminalOutputTest {
 protected:
  XtermOutputTest() {
    output = TerminalOutput{xtermControls(), readableGlyphs(), ColourDepth::sixteenColours};
    for (int row = 0; row < platform::screenRowCount; ++row) {
      put(0, row,
          "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzab", text);
    }
  }
};

TEST_F(XtermOutputTest, EachMoveTakesTheCheapestWay) {
  const MoveCase cases[] = {
      {"a row down, a column back", {10, 5}, {10, 6}, "\n\bk"},
      {"a row up", {10, 6}, {10, 5}, "\x1b[A\bk"},
      {"a step back", {10, 5}, {9, 5}, "\b\bj"},
      {"the cells between written again", {10, 5}, {14, 5}, "lmno"},
      {"down and the cells between", {10, 5}, {13, 6}, "\nlmn"},
      {"to the start of the next row", {10, 5}, {0, 6}, "\n\ra"},
      {"down and to the column", {10, 5}, {30, 6}, "\n\x1b[31Ge"},
      {"far off by address", {10, 5}, {70, 20}, "\x1b[21;71Hs"},
      {"up to the row by its number", {10, 20}, {10, 2}, "\x1b[3d\bk"},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    output.forget();
    draw({c.from});
    EXPECT_EQ(draw({c.to}), c.expected);
  }
}

// Blink goes off only with everything else: the plain cells come first, the blinking after them
// (each group backwards, the cheaper here).
TEST_F(XtermOutputTest, CellsOfOneLookAreDrawnTogether) {
  draw({{9, 5}});
  put(10, 5, "k", marked);
  put(12, 5, "m", marked);
  EXPECT_EQ(draw({{10, 5}, {11, 5}, {12, 5}, {13, 5}}), "\x1b[3Cn\b\b\bl\x1b[5;37;40mm\b\b\bk");
}

// Cells that end just before the cursor start from the one nearest it: two steps back, where the
// first cell in reading order is a jump of eight.
TEST_F(XtermOutputTest, CellsNearerTheCursorAtTheirEndAreDrawnBackwards) {
  draw({{13, 5}});
  for (const int column : {6, 8, 10, 12}) put(column, 5, "x", blank);
  EXPECT_EQ(draw({{6, 5}, {8, 5}, {10, 5}, {12, 5}}), "\b\b\x1b[37;40mx\b\b\bx\b\b\bx\b\b\bx");
}

}  // namespace
