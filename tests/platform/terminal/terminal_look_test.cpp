// How the marks and the cursor look on real terminal types: blinking where the terminal blinks,
// else an attribute that means nothing else there; the cursor hidden, else parked.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "terminal_description.h"

namespace {

using platform::CellPosition;

struct BlinkCase {
  const char* type;
  std::set<int> blinkShownAs;  // the attributes of a blinking light grey cell
};

void PrintTo(const BlinkCase& c, std::ostream* out) { *out << c.type; }

// 1 bold, 4 underline, 5 blink, 7 reverse (a light background on a monochrome terminal).
const BlinkCase blinkCases[] = {
    {"vt100", {5}},  {"ansi", {5}}, {"xterm-mono", {4}}, {"xterm-color", {4}},
    {"cygwin", {4}}, {"sun", {}},   {"mach", {5}},
};

class TerminalLookTest : public testing::TestWithParam<BlinkCase> {};

void put(platform::ScreenImage& screen, CellPosition cell, char character, std::uint8_t attribute) {
  screen[static_cast<std::size_t>(cell.row * platform::screenColumnCount + cell.column)] = {
      platform::screenCharacterOf(static_cast<std::uint8_t>(character)), attribute};
}

platform::ScreenImage blankScreen() {
  platform::ScreenImage screen{};
  for (int row = 0; row < platform::screenRowCount; ++row) {
    for (int column = 0; column < platform::screenColumnCount; ++column) {
      put(screen, {column, row}, ' ', 0x07);
    }
  }
  return screen;
}

// Colours are left out: only the attributes count here.
std::set<int> attributesOf(const TerminalModel& model, CellPosition cell) {
  std::set<int> attributes;
  for (const int attribute : model.attributesAt(cell.column, cell.row)) {
    if (attribute < 30) attributes.insert(attribute);
  }
  return attributes;
}

TEST_P(TerminalLookTest, BlinkShowsAsAnAttributeThatMeansNothingElse) {
  DescribedTerminal terminal;
  ASSERT_TRUE(terminal.load(GetParam().type))
      << "no description of " << GetParam().type << " on this machine";
  platform::ScreenImage screen = blankScreen();
  const CellPosition marked{10, 5}, bright{11, 5}, light{12, 5};
  put(screen, marked, '*', 0x87);
  put(screen, bright, 'B', 0x0F);
  put(screen, light, 'L', 0x70);
  terminal.showAfresh(screen);
  EXPECT_EQ(attributesOf(terminal.model(), marked), GetParam().blinkShownAs);
  // What bold and reverse stand for keeps them, and shows no blink stand-in.
  const std::set<int> brightShownAs = attributesOf(terminal.model(), bright);
  const std::set<int> lightShownAs = attributesOf(terminal.model(), light);
  for (const int attribute : GetParam().blinkShownAs) {
    EXPECT_EQ(brightShownAs.count(attribute), 0u) << attribute;
    EXPECT_EQ(lightShownAs.count(attribute), 0u) << attribute;
  }
}

INSTANTIATE_TEST_SUITE_P(Types, TerminalLookTest, testing::ValuesIn(blinkCases),
                         [](const testing::TestParamInfo<BlinkCase>& info) {
                           return testNameOf(info.param.type);
                         });

struct CursorCase {
  const char* type;
  bool parks;  // the description cannot hide the cursor
};

void PrintTo(const CursorCase& c, std::ostream* out) { *out << c.type; }

const CursorCase cursorCases[] = {
    {"vt100", true}, {"xterm-mono", true}, {"xterm-color", true},
    {"ansi", true},  {"linux", false},     {"xterm-256color", false},
};

class TerminalCursorTest : public testing::TestWithParam<CursorCase> {};

TEST_P(TerminalCursorTest, ACursorThatStaysInSightIsParkedAfterEachUpdate) {
  DescribedTerminal terminal;
  ASSERT_TRUE(terminal.load(GetParam().type))
      << "no description of " << GetParam().type << " on this machine";
  platform::ScreenImage screen = blankScreen();
  const CellPosition corner{platform::screenColumnCount - 1, platform::screenRowCount - 1};
  const CellPosition afterTheDrawing{11, 5};
  const CellPosition field{30, 12};

  put(screen, {10, 5}, 'x', 0x07);
  terminal.showAfresh(screen);
  EXPECT_EQ(terminal.model().cursor(), GetParam().parks ? corner : afterTheDrawing);

  put(screen, {10, 5}, 'y', 0x07);
  terminal.show(screen, field);
  EXPECT_EQ(terminal.model().cursor(), GetParam().parks ? field : afterTheDrawing);

  // The field's marker moves on: no cell changes but the cursor follows it.
  terminal.show(screen, CellPosition{field.column + 1, field.row});
  if (GetParam().parks) {
    EXPECT_EQ(terminal.model().cursor(), (CellPosition{field.column + 1, field.row}));
  }
  terminal.show(screen);
  EXPECT_EQ(terminal.model().cursor(), GetParam().parks ? corner : afterTheDrawing);
  EXPECT_EQ(terminal.model().scrolls(), 0);
  EXPECT_EQ(terminal.model().cellAt(10, 5), "y");
}

INSTANTIATE_TEST_SUITE_P(Types, TerminalCursorTest, testing::ValuesIn(cursorCases),
                         [](const testing::TestParamInfo<CursorCase>& info) {
                           return testNameOf(info.param.type);
                         });

}  // namespace
