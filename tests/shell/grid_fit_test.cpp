// The largest grid of the asked shape that a subject's letters fill: 1.9 letters a cell, the
// longer side one less at each step and the other in proportion, rounded down, within the
// printer puzzle's limits.

#include "shell/grid_fit.h"

#include <gtest/gtest.h>

#include "settings/settings.h"

namespace {

struct FitCase {
  GridSize asked;
  int letters;
  std::optional<GridSize> largest;
};

TEST(GridFit, TheLargestGridOfTheAskedShapeThatTheLettersFill) {
  resetSettingsState();
  const FitCase cases[] = {
      {{12, 12}, 274, GridSize{12, 12}},  // 144 cells need 273.6 letters
      {{12, 12}, 273, GridSize{11, 11}},
      {{12, 12}, 124, GridSize{8, 8}},  // 64 cells need 121.6
      {{12, 12}, 121, std::nullopt},    // no smaller square than 8 x 8
      {{20, 15}, 124, GridSize{9, 6}},  // 9 x 6.75, rounded down
      {{55, 36}, 124, GridSize{10, 6}},
      {{10, 36}, 450, GridSize{8, 29}},  // the columns are the longer side
      {{10, 36}, 400, std::nullopt},     // 28 columns would leave 7 rows, below 8
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.asked.rows) + "x" + std::to_string(c.asked.columns) + " with " +
                 std::to_string(c.letters));
    const std::optional<GridSize> largest = largestFilledGrid(c.asked, c.letters);
    EXPECT_EQ(largest, c.largest) << (largest ? std::to_string(largest->rows) + "x" +
                                                    std::to_string(largest->columns)
                                              : "none");
  }
}

TEST(GridFit, TheLettersNeededCountTheEmptyCellTarget) {
  resetSettingsState();
  EXPECT_EQ(lettersNeededFor({12, 12}), 274);
  EXPECT_EQ(lettersNeededFor({11, 11}), 229);  // 121 cells leave one empty at the standard 100
  settings.emptyCellPercentage = 85;           // 15 per cent empty
  EXPECT_EQ(lettersNeededFor({10, 10}), 175);  // 190 less the 15 cells left empty
  resetSettingsState();
}

TEST(GridFit, TheLongestLineIsThatOfTheDirectionsAllowed) {
  using namespace direction;
  const auto only = [](std::initializer_list<int> directions) {
    DirectionSet set = 0;
    for (const int d : directions) set |= static_cast<DirectionSet>(1 << d);
    return set;
  };
  const struct {
    DirectionSet directions;
    int longest;
  } cases[] = {
      {allDirections, 12},        {only({right, down}), 12},  {only({right}), 8},
      {only({left}), 8},          {only({up}), 12},           {only({downRight}), 8},
      {only({upLeft, right}), 8}, {only({downLeft, up}), 12},
  };
  for (const auto& c : cases)
    EXPECT_EQ(longestLine({12, 8}, c.directions), c.longest) << "directions " << c.directions;
}

}  // namespace
