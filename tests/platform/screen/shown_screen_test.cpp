/*
 * Checks which cells have to be drawn to turn the screen last shown into a wanted one. Asking for
 * the changed cells also records the wanted screen as shown, so each call is compared with the one
 * before, and forgetting makes the next call return every cell again.
 */
#include "platform/screen/shown_screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::CellPosition;
using platform::ScreenImage;

constexpr int cellCount = platform::screenColumnCount * platform::screenRowCount;

// Cells are stored row by row, and a position gives its column first: {5, 3} is at 3 * 80 + 5 =
// 245.
platform::ScreenCell& cellOf(ScreenImage& screen, CellPosition cell) {
  return screen[static_cast<std::size_t>(cell.row * platform::screenColumnCount + cell.column)];
}

ScreenImage blankScreen() {
  ScreenImage screen{};
  screen.fill({U' ', 0x07});
  return screen;
}

TEST(ShownScreen, EveryCellIsDrawnWhileNothingIsKnownToBeShown) {
  platform::ShownScreen shown;
  const std::vector<CellPosition> first = shown.changedCells(blankScreen());
  ASSERT_EQ(first.size(), static_cast<std::size_t>(cellCount));
  EXPECT_EQ(first.front(), (CellPosition{0, 0}));
  EXPECT_EQ(first[1], (CellPosition{1, 0}));
  EXPECT_EQ(first[platform::screenColumnCount], (CellPosition{0, 1}));
  EXPECT_EQ(first.back(), (CellPosition{79, 24}));

  EXPECT_TRUE(shown.changedCells(blankScreen()).empty()) << "the same screen again";
  // After this even an unchanged screen is drawn whole.
  shown.forget();
  EXPECT_EQ(shown.changedCells(blankScreen()).size(), static_cast<std::size_t>(cellCount));
}

TEST(ShownScreen, OnlyTheCellsThatDifferAreDrawnInReadingOrder) {
  struct Change {
    CellPosition cell;
    bool attribute;  // else the character
    char32_t value;
  };
  // U+0120 has the low byte 0x20, the same as a blank, so comparing single bytes would miss it.
  const struct {
    const char* name;
    std::vector<Change> changes;
    std::vector<CellPosition> drawn;
  } cases[] = {
      {"a character", {{{5, 3}, false, 'X'}}, {{5, 3}}},
      {"an attribute alone, in the last cell", {{{79, 24}, true, 0x1E}}, {{79, 24}}},
      {"the first cell", {{{0, 0}, false, U'\u2554'}}, {{0, 0}}},
      {"a character that differs from a blank only above its low byte",
       {{{6, 3}, false, U'\u0120'}},
       {{6, 3}}},
      {"two cells, given out of order",
       {{{3, 7}, false, 'A'}, {{10, 2}, true, 0x70}},
       {{10, 2}, {3, 7}}},
      {"a cell written with what it held", {{{40, 12}, false, ' '}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ShownScreen shown;
    // The result is dropped on purpose: the call makes the blank screen the one shown, without
    // which all 2000 cells would come back below.
    shown.changedCells(blankScreen());
    ScreenImage wanted = blankScreen();
    for (const Change& change : c.changes) {
      platform::ScreenCell& cell = cellOf(wanted, change.cell);
      if (change.attribute) {
        cell.attribute = static_cast<std::uint8_t>(change.value);
      } else {
        cell.character = change.value;
      }
    }
    // The order follows the screen, not the changes: {10, 2} is at 170 and precedes {3, 7} at 563.
    EXPECT_EQ(shown.changedCells(wanted), c.drawn);
    EXPECT_TRUE(shown.changedCells(wanted).empty()) << "drawn cells count as shown";
  }
}

}  // namespace
