// The placement scan jumps over occupied cells and tests many start cells at once; here every
// placement of whole generations is compared with the scan done the plain way, one cell at a
// time, from the same start cell and first direction.

#include <gtest/gtest.h>

#include <vector>

#include "generator/placement.h"
#include "generator/puzzle.h"
#include "generator/random_draws.h"
#include "generator_fixture.h"
#include "platform/random.h"
#include "storage/word_file.h"

namespace {

std::vector<int> recordedDraws;

int recordingDraw(int n) {
  const int value = platform::randomBelow(n);
  recordedDraws.push_back(value);
  return value;
}

struct Placement {
  bool placed = false;
  int firstCell = 0;
  int step = 0;
};

// The scan as a cell-by-cell walk: advance from the start cell, passing over occupied cells,
// turning to the next direction on coming back to the start cell.
Placement plainScan(const std::vector<std::int16_t>& cells, const std::string& text, int startCell,
                    int startDirection) {
  const int count = PuzzleGrid.cellCount, columns = PuzzleGrid.columns;
  const int length = static_cast<int>(text.size());
  int cell = startCell, direction = startDirection;
  bool givenUp = false;
  const auto advance = [&] {
    while (true) {
      cell = cell % count + 1;
      if (cell == startCell) {
        direction = direction % 8 + 1;
        givenUp = direction == startDirection;
        return;
      }
      if (cells[cell] == 0) return;
    }
  };
  // Directions 1 to 8: right, then clockwise round to up and right.
  const int steps[9] = {0, 1, columns + 1, columns, columns - 1,
                        -1, -(columns + 1), -columns, 1 - columns};
  for (advance(); !givenUp; advance()) {
    const int step = steps[direction];
    const int column = (cell - 1) % columns + 1;
    const bool rightward = direction == 1 || direction == 2 || direction == 8;
    const bool leftward = direction == 4 || direction == 5 || direction == 6;
    if (rightward && column + length - 1 > columns) continue;
    if (leftward && column - length + 1 < 1) continue;
    const int last = cell + (length - 1) * step;
    if (last < 1 || last > count) continue;
    bool clash = false;
    for (int k = 0; k < length && !clash; ++k) {
      const auto value = cells[cell + k * step];
      clash = value != 0 && value != static_cast<unsigned char>(text[k]);
    }
    if (!clash) return {true, cell, step};
  }
  return {};
}

int startDirectionOf(const std::vector<int>& draws) {
  const int direction = draws[1] + 1;
  if (direction % 2 == 0 || draws[2] < 2) return direction;
  return draws.back() + 2;
}

class PlacementReference : public GeneratorTest {};

TEST_F(PlacementReference, EveryPlacementMatchesTheCellByCellScan) {
  load(addSubject("WORDS", fiveHundredWords()));
  struct Size {
    int rows, columns;
  };
  int compared = 0;
  for (const Size size : {Size{10, 10}, Size{6, 5}, Size{16, 36}, Size{55, 36}, Size{36, 55}}) {
    for (int seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(testing::Message() << size.rows << " x " << size.columns << ", seed " << seed);
      platform::seedRandom(static_cast<std::uint64_t>(seed));
      useGrid(size.rows, size.columns);
      for (int j = 1; j <= loadedWordCount; ++j) WordList[j].used = false;
      chooseCandidates();
      sortCandidates();
      emptyGrid();
      drawSource = recordingDraw;
      for (int j = 1; j <= candidateCount; ++j) {
        const std::string text = candidates[j].text.str();
        const std::vector<std::int16_t> before(PuzzleGrid.cells.begin(), PuzzleGrid.cells.end());
        recordedDraws.clear();
        const bool placed = placeWord(text);
        const Placement expected = plainScan(before, text, recordedDraws[0] + 1, startDirectionOf(recordedDraws));
        ASSERT_EQ(placed, expected.placed) << text;
        if (placed) {
          const HiddenWord& hidden = PuzzleGrid.hiddenWords[PuzzleGrid.hiddenWordCount];
          ASSERT_EQ(hidden.firstCell, expected.firstCell) << text;
          ASSERT_EQ(hidden.step, expected.step) << text;
        }
        ++compared;
      }
      drawSource = platform::randomBelow;
    }
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
