// What the user sees on real terminal types: the program's bytes for each type's own description,
// fed to a terminal that wraps at the last column as the description's am and xenl say.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal_description.h"

namespace {

using platform::CellPosition;
using platform::screenColumnCount;
using platform::ScreenImage;
using platform::screenRowCount;

constexpr CellPosition corner{screenColumnCount - 1, screenRowCount - 1};

struct TerminalCase {
  const char* type;
  bool cornerShown;  // false where writing the corner scrolls and nothing can insert a character
  bool insertModeOnly = false;  // the description's insert controls left out, insert mode kept
};

void PrintTo(const TerminalCase& c, std::ostream* out) { *out << c.type; }

const TerminalCase terminalCases[] = {
    {"ansi", true},  {"cygwin", true},     {"cygwin", true, true}, {"cons25", true},
    {"sun", true},   {"pcansi", false},    {"mach", false},        {"mach-color", false},
    {"vt100", true}, {"xterm-mono", true}, {"xterm-color", true},
};

void put(ScreenImage& screen, CellPosition cell, char character, std::uint8_t attribute) {
  screen[static_cast<std::size_t>(cell.row * screenColumnCount + cell.column)] = {
      static_cast<char32_t>(character), attribute};
}

char characterAt(const ScreenImage& screen, CellPosition cell) {
  return static_cast<char>(
      screen[static_cast<std::size_t>(cell.row * screenColumnCount + cell.column)].character);
}

// A full screen of letters, each row its own, with a few cells in other colours near the corner.
ScreenImage letters(char first) {
  ScreenImage screen{};
  for (int row = 0; row < screenRowCount; ++row) {
    for (int column = 0; column < screenColumnCount; ++column) {
      const char letter = static_cast<char>(first + (row + column) % 26);
      put(screen, {column, row}, letter, column >= 76 ? 0x1E : 0x07);
    }
  }
  put(screen, corner, '#', 0x4F);
  return screen;
}

class TerminalWrapTest : public testing::TestWithParam<TerminalCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(terminal.load(GetParam().type,
                              [this](platform::TerminalControls& controls) {
                                if (GetParam().insertModeOnly) controls.insertCharacter.clear();
                              }))
        << "no description of " << GetParam().type << " on this machine";
  }

  void show(const ScreenImage& wanted) { terminal.show(wanted); }
  void showAfresh(const ScreenImage& wanted) { terminal.showAfresh(wanted); }

  // Every cell shows what the screen holds, the corner blank where it cannot be written, and the
  // cells of a larger terminal beyond the screen's stay blank.
  void expectShown(const ScreenImage& wanted, bool cornerShown, int columns = screenColumnCount,
                   int rows = screenRowCount) {
    EXPECT_EQ(terminal.model().scrolls(), 0);
    int wrong = 0;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const CellPosition cell{column, row};
        const bool outside = column >= screenColumnCount || row >= screenRowCount;
        const bool blankCorner = cell == corner && !cornerShown;
        const std::string expected(1, outside || blankCorner ? ' ' : characterAt(wanted, cell));
        if (terminal.model().cellAt(column, row) != expected && ++wrong <= 5) {
          ADD_FAILURE() << "column " << column << ", row " << row << " shows \""
                        << terminal.model().cellAt(column, row) << "\", not \"" << expected << "\"";
        }
      }
    }
    EXPECT_EQ(wrong, 0) << "cells in the wrong place";
  }

  DescribedTerminal terminal;
};

TEST_P(TerminalWrapTest, AFullRedrawLeavesEveryCellInPlace) {
  const ScreenImage screen = letters('A');
  showAfresh(screen);
  expectShown(screen, GetParam().cornerShown);
  showAfresh(letters('a'));  // again, as after a resize, over what is there
  expectShown(letters('a'), GetParam().cornerShown);
}

const std::vector<std::vector<CellPosition>> updates = {
    {corner},
    {{corner.column - 1, corner.row}, corner},
    {{0, 0}, {40, 12}, {corner.column - 1, corner.row}},
    {{0, corner.row}, {corner.column, corner.row - 1}, corner},
};

TEST_P(TerminalWrapTest, UpdatesLandWhereTheyBelong) {
  ScreenImage screen = letters('A');
  showAfresh(screen);
  char mark = '0';
  for (const std::vector<CellPosition>& update : updates) {
    for (const CellPosition cell : update) put(screen, cell, mark++, 0x70);
    show(screen);
    expectShown(screen, GetParam().cornerShown);
  }
}

// On a terminal with room beside or below the screen its corner is no last cell: written as it
// is, it scrolls nothing, and nothing is pushed out beside the picture.
TEST_P(TerminalWrapTest, ALargerTerminalShowsTheCornerAndNothingBesideIt) {
  const struct { int columns, rows; } sizes[] = {{100, 25}, {80, 30}, {100, 30}};
  for (const auto [columns, rows] : sizes) {
    SCOPED_TRACE(testing::Message() << columns << " x " << rows);
    terminal.resize(columns, rows);
    ScreenImage screen = letters('A');
    showAfresh(screen);
    expectShown(screen, true, columns, rows);
    char mark = '0';
    for (const std::vector<CellPosition>& update : updates) {
      for (const CellPosition cell : update) put(screen, cell, mark++, 0x70);
      show(screen);
      expectShown(screen, true, columns, rows);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, TerminalWrapTest, testing::ValuesIn(terminalCases),
                         [](const testing::TestParamInfo<TerminalCase>& info) {
                           return testNameOf(info.param.type) +
                                  (info.param.insertModeOnly ? "_insert_mode" : "");
                         });

}  // namespace
