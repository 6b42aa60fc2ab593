/*
 * Pins the empty-cell target worked out from a cell count and a percentage. The first tests sweep
 * the cell counts that the size limits permit and count those whose target at 100 percent is 1
 * rather than 0; the next ones compare worked values and an integer formula. The last goes through
 * generatePuzzle and reads size and target back from the shared grid state.
 */
#include <gtest/gtest.h>

#include <set>

#include "generator/generate.h"
#include "generator/generator_fixture.h"
#include "generator/generator_hooks.h"
#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "settings/settings.h"

namespace {

// Sizes with the same product, such as 10 x 12 and 12 x 10, count once, because the target depends
// on the cell count and not on the shape.
std::set<int> cellCounts(int minRows, int maxRows, int minColumns, int maxColumns) {
  std::set<int> counts;
  for (int rows = minRows; rows <= maxRows; ++rows) {
    for (int columns = minColumns; columns <= maxColumns; ++columns) counts.insert(rows * columns);
  }
  return counts;
}

std::set<int> countsWithTarget(const std::set<int>& counts, int percentage, int target) {
  std::set<int> found;
  for (int count : counts) {
    if (emptyCellTargetFor(count, percentage) == target) found.insert(count);
  }
  return found;
}

const PuzzleSizeLimits limits;

}  // namespace

TEST(EmptyCellTarget, FullPercentageLeavesOneCellForEightScreenCounts) {
  const auto screen = cellCounts(limits.screenMinRows, limits.screenMaxRows,
                                 limits.screenMinColumns, limits.screenMaxColumns);
  EXPECT_EQ(countsWithTarget(screen, 100, 1),
            (std::set<int>{105, 121, 210, 217, 242, 420, 434, 495}));
  // Together the targets 0 and 1 account for the whole range, so no count yields 2 or more.
  EXPECT_EQ(countsWithTarget(screen, 100, 0).size() + 8, screen.size());
}

TEST(EmptyCellTarget, FullPercentageLeavesOneCellForThirtyThreePrinterCounts) {
  const auto printer = cellCounts(limits.printerMinRows, limits.printerMaxRows,
                                  limits.printerMinColumns, limits.printerMaxColumns);
  ASSERT_EQ(printer.size(), 703u);
  EXPECT_EQ(countsWithTarget(printer, 100, 1).size(), 33u);
  EXPECT_EQ(countsWithTarget(printer, 100, 0).size(), 703u - 33u);
}

TEST(EmptyCellTarget, MatchesWorkedValues) {
  struct Case {
    int cellCount, percentage, target;
  };
  // 130 cells at 90 percent give 14 although the exact share is 13 (130 - 117), and 121 at 100
  // give 1 instead of 0: these are the rounding cases.
  for (const Case& c : {Case{100, 85, 15}, Case{30, 85, 5}, Case{130, 90, 14}, Case{121, 100, 1},
                        Case{100, 100, 0}, Case{1980, 100, 1}}) {
    SCOPED_TRACE(testing::Message() << c.cellCount << " cells at " << c.percentage);
    EXPECT_EQ(emptyCellTargetFor(c.cellCount, c.percentage), c.target);
  }
}

// Against the exact value: the rounding can cost at most one cell, never more, and never give one.
TEST(EmptyCellTarget, FallsAtMostOneBelowTheExactShare) {
  for (int percentage = 85; percentage <= 100; ++percentage) {
    for (int count = 1; count <= maxCellCount; ++count) {
      // Integer division rounds the filled part down: 30 cells at 85 percent fill 25, which leaves
      // 5.
      const int exact = count - count * percentage / 100;
      const int target = emptyCellTargetFor(count, percentage);
      if (target != exact && target != exact + 1) {
        FAIL() << count << " cells at " << percentage << " give " << target << ", exact " << exact;
      }
    }
  }
}

// The grid being made takes its size and target from the request, whether or not the subject's
// letters then suffice.
class EmptyCellTargetRequest : public GeneratorTest {};

TEST_F(EmptyCellTargetRequest, TheRequestSetsSizeAndTarget) {
  hooks.readsWordFiles = false;  // no subject's file
  generatePuzzle({10, 10, 85, {}, 0});
  EXPECT_EQ(generatorState.PuzzleGrid.cellCount, 100);
  EXPECT_EQ(generatorState.PuzzleGrid.emptyCellTarget, 15);
  generatePuzzle({11, 11, 100, {}, 0});
  EXPECT_EQ(generatorState.PuzzleGrid.emptyCellTarget, 1);
}
