/*
 * Checks the record of what the terminal shows, which decides the cells to draw. Each call
 * compares a wanted screen with the record, returns the differing cells row by row and then takes
 * the wanted screen as shown. Until the first call, and again after forget, nothing counts as
 * known, so the whole screen is returned.
 */
#include "platform/screen/shown_screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::CellPosition;
using platform::ScreenImage;

constexpr int cellCount = platform::screenColumnCount * platform::screenRowCount;

// A cell takes two bytes, the character and then the attribute, so column 5 of row 3 starts at (3
// * 80 + 5) * 2 = 490.
int offsetOf(CellPosition cell) {
  return (cell.row * platform::screenColumnCount + cell.column) * 2;
}

ScreenImage blankScreen() {
  ScreenImage screen{};
  for (int i = 0; i < platform::screenByteCount; i += 2) {
    screen[i] = ' ';
    screen[i + 1] = 0x07;
  }
  return screen;
}

TEST(ShownScreen, EveryCellIsDrawnWhileNothingIsKnownToBeShown) {
  platform::ShownScreen shown;
  const std::vector<CellPosition> first = shown.changedCells(blankScreen());
  ASSERT_EQ(first.size(), static_cast<std::size_t>(cellCount));
  EXPECT_EQ(first.front(), (CellPosition{0, 0}));
  EXPECT_EQ(first[1], (CellPosition{1, 0}));
  // The entry one row's length further on is the start of the second row, which shows that columns
  // run before rows.
  EXPECT_EQ(first[platform::screenColumnCount], (CellPosition{0, 1}));
  EXPECT_EQ(first.back(), (CellPosition{79, 24}));

  EXPECT_TRUE(shown.changedCells(blankScreen()).empty()) << "the same screen again";
  shown.forget();
  EXPECT_EQ(shown.changedCells(blankScreen()).size(), static_cast<std::size_t>(cellCount));
}

TEST(ShownScreen, OnlyTheCellsThatDifferAreDrawnInReadingOrder) {
  struct Change {
    CellPosition cell;
    int byte;  // 0 the character, 1 the attribute
    std::uint8_t value;
  };
  const struct {
    const char* name;
    std::vector<Change> changes;
    // The order is by row and then column, whatever the order of the changes: {10, 2} comes before
    // {3, 7}.
    std::vector<CellPosition> drawn;
  } cases[] = {
      {"a character", {{{5, 3}, 0, 'X'}}, {{5, 3}}},
      {"an attribute alone, in the last cell", {{{79, 24}, 1, 0x1E}}, {{79, 24}}},
      {"the first cell", {{{0, 0}, 0, 0xC9}}, {{0, 0}}},
      {"two cells, given out of order", {{{3, 7}, 0, 'A'}, {{10, 2}, 1, 0x70}}, {{10, 2}, {3, 7}}},
      {"a cell written with what it held", {{{40, 12}, 0, ' '}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ShownScreen shown;
    // Called only to make the blank screen count as shown; otherwise the next call would return
    // all the cells.
    shown.changedCells(blankScreen());
    ScreenImage wanted = blankScreen();
    for (const Change& change : c.changes)
      wanted[offsetOf(change.cell) + change.byte] = change.value;
    EXPECT_EQ(shown.changedCells(wanted), c.drawn);
    EXPECT_TRUE(shown.changedCells(wanted).empty()) << "drawn cells count as shown";
  }
}

}  // namespace
