// Whatever order, moves and attribute changes the output chooses, a terminal fed update after
// update shows what one drawn afresh shows: the same character, set and attributes in every cell.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "terminal_description.h"

namespace {

using platform::CellPosition;
using platform::screenColumnCount;
using platform::ScreenImage;
using platform::screenRowCount;

// Types with different moves, attribute controls, character-set shifts and ways of wrapping.
const char* const replayTypes[] = {"xterm-256color", "tmux-256color", "screen",     "linux",
                                   "vt100",          "ansi",          "xterm-mono", "cygwin"};

// Looks of the program: grid text, cursor and marks that blink, found words, frames, reverse.
constexpr std::uint8_t attributes[] = {0x07, 0x18, 0x87, 0x1E, 0x70, 0x4F, 0x0F, 0x9F, 0x17};
// Letters, blanks and the two line pieces that go through the line-drawing set.
constexpr std::uint8_t characters[] = {'A', 'B', 'q', ' ', ' ', 0xC4, 0xB3};

void put(ScreenImage& screen, CellPosition cell, std::uint8_t character, std::uint8_t attribute) {
  screen[static_cast<std::size_t>(cell.row * screenColumnCount + cell.column)] = {
      platform::screenCharacterOf(character), attribute};
}

class Changes {
 public:
  explicit Changes(unsigned seed) : random_(seed) {}

  ScreenImage firstScreen() {
    ScreenImage screen{};
    for (int row = 0; row < screenRowCount; ++row) {
      for (int column = 0; column < screenColumnCount; ++column) putAny(screen, {column, row});
    }
    return screen;
  }

  // A few cells anywhere, a run along a row, a word down a column or a diagonal, or a block.
  void change(ScreenImage& screen) {
    const CellPosition start{pick(screenColumnCount), pick(screenRowCount)};
    const int length = 1 + pick(12);
    switch (pick(5)) {
      case 0:
        for (int i = 0; i < length; ++i)
          putAny(screen, {pick(screenColumnCount), pick(screenRowCount)});
        return;
      case 1:
        line(screen, start, length, 1, 0);
        return;
      case 2:
        line(screen, start, length, 0, pick(2) ? 1 : -1);
        return;
      case 3:
        line(screen, start, length, pick(2) ? 1 : -1, pick(2) ? 1 : -1);
        return;
      default:
        for (int row = 0; row < length / 2 + 1; ++row)
          line(screen, {start.column, start.row + row}, length, 1, 0);
    }
  }

 private:
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  void putAny(ScreenImage& screen, CellPosition cell) {
    put(screen, cell, characters[pick(std::size(characters))],
        attributes[pick(std::size(attributes))]);
  }

  // Cells one look, from start in steps of (dx, dy), as far as the screen goes.
  void line(ScreenImage& screen, CellPosition start, int length, int dx, int dy) {
    const std::uint8_t attribute = attributes[pick(std::size(attributes))];
    for (int i = 0; i < length; ++i) {
      const CellPosition cell{start.column + i * dx, start.row + i * dy};
      if (cell.column < 0 || cell.column >= screenColumnCount || cell.row < 0 ||
          cell.row >= screenRowCount) {
        return;
      }
      put(screen, cell, characters[pick(std::size(characters))], attribute);
    }
  }

  std::mt19937 random_;
};

// The cells that differ between the two terminals, the first few named.
int differences(const TerminalModel& updated, const TerminalModel& afresh) {
  int wrong = 0;
  for (int row = 0; row < screenRowCount; ++row) {
    for (int column = 0; column < screenColumnCount; ++column) {
      const bool same = updated.cellAt(column, row) == afresh.cellAt(column, row) &&
                        updated.lineDrawingAt(column, row) == afresh.lineDrawingAt(column, row) &&
                        updated.attributesAt(column, row) == afresh.attributesAt(column, row);
      if (!same && ++wrong <= 3) {
        ADD_FAILURE() << "column " << column << ", row " << row << " shows \""
                      << updated.cellAt(column, row) << "\", drawn afresh \""
                      << afresh.cellAt(column, row) << "\"";
      }
    }
  }
  return wrong;
}

class TerminalReplayTest : public testing::TestWithParam<const char*> {};

TEST_P(TerminalReplayTest, UpdatesShowWhatADrawingAfreshShows) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    DescribedTerminal updated;
    ASSERT_TRUE(updated.load(GetParam())) << "no description of " << GetParam();
    Changes changes(seed);
    ScreenImage screen = changes.firstScreen();
    updated.showAfresh(screen);
    for (int step = 0; step < 120; ++step) {
      changes.change(screen);
      if (step % 7 == 0) changes.change(screen);
      updated.show(screen, step % 3 == 0 ? std::optional<CellPosition>({step % 80, step % 25})
                                         : std::nullopt);
      ASSERT_EQ(differences(updated.model(), updated.drawnAfresh(screen)), 0)
          << "after update " << step;
      ASSERT_EQ(updated.model().scrolls(), 0) << "after update " << step;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, TerminalReplayTest, testing::ValuesIn(replayTypes),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return testNameOf(info.param);
                         });

}  // namespace
