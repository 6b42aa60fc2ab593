// The placement scan jumps over occupied cells and tests many start cells at once; here every
// placement of whole generations is compared with the scan done the plain way, one cell at a
// time, from the same start cell and first direction.

#include <gtest/gtest.h>

#include <vector>

#include "generator/directions.h"
#include "generator/generator_state.h"
#include "generator/placement.h"
#include "generator/puzzle.h"
#include "generator_fixture.h"
#include "platform/random/random.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

namespace {

std::vector<int> recordedDraws;

// The seeded generator's draws, each recorded.
class RecordingDraws final : public platform::RandomDraws {
 public:
  int below(int n) override {
    const int value = platform::seededBelow(n);
    recordedDraws.push_back(value);
    return value;
  }
};

struct Placement {
  bool placed = false;
  int firstCell = 0;
  int step = 0;
};

// The scan as a cell-by-cell walk: advance from the start cell, passing over occupied cells,
// turning to the next direction on coming back to the start cell.
Placement plainScan(const std::vector<std::int16_t>& cells, const std::string& text, int startCell,
                    int startDirection, DirectionSet allowed) {
  const int count = generatorState.PuzzleGrid.cellCount,
            columns = generatorState.PuzzleGrid.columns;
  const int length = static_cast<int>(text.size());
  int cell = startCell, direction = startDirection;
  bool givenUp = false;
  const auto advance = [&] {
    while (true) {
      cell = cell % count + 1;
      if (cell == startCell) {
        do {
          direction = direction % 8 + 1;
        } while (!allows(allowed, direction));
        givenUp = direction == startDirection;
        return;
      }
      if (cells[cell] == 0) return;
    }
  };
  // Directions 1 to 8: right, then clockwise round to up and right.
  const int steps[9] = {0,        1,          columns + 1, columns, columns - 1, -1, -(columns + 1),
                        -columns, 1 - columns};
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

// The chosen-th direction of the set, from 0.
int nthOf(DirectionSet set, int chosen) {
  for (int d = 1; d <= 8; ++d) {
    if (allows(set, d) && chosen-- == 0) return d;
  }
  return 0;
}

// A narrower set: where it holds both kinds, a draw below 10 chooses the straight ones on 0 and
// the diagonals otherwise; then one draw among those.
int startDirectionOf(const std::vector<int>& draws, DirectionSet allowed) {
  if (allowed == allDirections) return startDirectionOf(draws);
  const DirectionSet straight = allowed & 0x0AA, diagonal = allowed & 0x154;
  if (straight == 0 || diagonal == 0) return nthOf(allowed, draws[1]);
  return nthOf(draws[1] == 0 ? straight : diagonal, draws[2]);
}

struct Size {
  int rows, columns;
};

class PlacementReference : public GeneratorTest {
 protected:
  // The candidates of one seed, every word free, placed and compared with the plain scan.
  int placeCandidatesAsThePlainScan(Size size, int seed) {
    platform::seedRandom(static_cast<std::uint64_t>(seed));
    useGrid(size.rows, size.columns);
    for (int j = 1; j <= storageState.loadedWordCount; ++j) storageState.WordList[j].used = false;
    chooseCandidates();
    sortCandidates();
    std::vector<std::string> texts;
    for (int j = 1; j <= generatorState.candidateCount; ++j)
      texts.push_back(generatorState.candidates[j].text.str());
    return placeAllAsThePlainScan(texts);
  }

  // Places the words in order on an emptied grid, each compared with the plain scan from the
  // same draws; returns how many were compared.
  static int placeAllAsThePlainScan(const std::vector<std::string>& words) {
    emptyGrid();
    RecordingDraws recording;
    platform::installRandomDraws(recording);
    int compared = 0;
    for (const std::string& text : words) {
      const std::vector<std::int16_t> before(generatorState.PuzzleGrid.cells.begin(),
                                             generatorState.PuzzleGrid.cells.end());
      recordedDraws.clear();
      const bool placed = placeWord(text);
      const DirectionSet allowed = generatorState.PuzzleGrid.rules.directions;
      const Placement expected = plainScan(before, text, recordedDraws[0] + 1,
                                           startDirectionOf(recordedDraws, allowed), allowed);
      EXPECT_EQ(placed, expected.placed) << text;
      if (placed) {
        const HiddenWord& hidden =
            generatorState.PuzzleGrid.hiddenWords[generatorState.PuzzleGrid.hiddenWordCount];
        EXPECT_EQ(hidden.firstCell, expected.firstCell) << text;
        EXPECT_EQ(hidden.step, expected.step) << text;
      }
      if (testing::Test::HasFailure()) break;
      ++compared;
    }
    platform::installSeededDraws();
    return compared;
  }
};

TEST_F(PlacementReference, EveryPlacementMatchesTheCellByCellScan) {
  load(addSubject("WORDS", fiveHundredWords()));
  int compared = 0;
  for (const Size size : {Size{10, 10}, Size{6, 5}, Size{16, 36}, Size{55, 36}, Size{36, 55}}) {
    for (int seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(testing::Message() << size.rows << " x " << size.columns << ", seed " << seed);
      compared += placeCandidatesAsThePlainScan(size, seed);
    }
  }
  EXPECT_GT(compared, 1000);
}

// Blanks, one-letter words, words as long as a word can be, few letters repeated often: a grid
// filled up to the last cell and crossed everywhere, on grids that grow and shrink in turn.
TEST_F(PlacementReference, ShortWordsBlanksAndFullGridsMatchTheCellByCellScan) {
  const std::vector<std::string> list = {"ABCDEFGHIJKLMNOPQRS",
                                         "SEA LION",
                                         "ICE CREAM",
                                         "A B",
                                         "AA",
                                         "A",
                                         "I",
                                         "NO",
                                         "ON",
                                         "ANNA",
                                         "BANANA",
                                         "NAAN",
                                         "AN AN",
                                         "SOS",
                                         "O",
                                         "ABBA",
                                         "BAA",
                                         "NAB",
                                         "BAN",
                                         "NOON",
                                         "SNOB",
                                         "BOSS",
                                         "ASS",
                                         "A A A",
                                         "BASIN",
                                         "SALON",
                                         "LIONS",
                                         "INN",
                                         "SIN",
                                         "NIB",
                                         "BIN",
                                         "LOB",
                                         "SLOB"};
  std::vector<std::string> words;
  for (int round = 0; round < 12; ++round) words.insert(words.end(), list.begin(), list.end());
  for (const Size size : {Size{6, 5}, Size{20, 19}, Size{1, 30}, Size{12, 7}, Size{30, 1},
                          Size{10, 10}, Size{55, 36}, Size{3, 3}}) {
    for (int seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(testing::Message() << size.rows << " x " << size.columns << ", seed " << seed);
      platform::seedRandom(static_cast<std::uint64_t>(seed));
      useGrid(size.rows, size.columns);
      ASSERT_EQ(placeAllAsThePlainScan(words), static_cast<int>(words.size()));
    }
  }
}

// The scan passes over the directions a set leaves out, and the first direction is one it holds.
TEST_F(PlacementReference, NarrowerDirectionSetsMatchTheCellByCellScan) {
  load(addSubject("WORDS", fiveHundredWords()));
  const DirectionSet sets[] = {0x00A, 0x10E, 0x0A0, 0x154, 0x040, 0x1FC};
  int compared = 0;
  for (const DirectionSet set : sets) {
    generatorState.PuzzleGrid.rules.directions = set;
    for (const Size size : {Size{10, 10}, Size{6, 5}, Size{55, 36}}) {
      for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(testing::Message() << "set " << set << ", " << size.rows << " x "
                                        << size.columns << ", seed " << seed);
        compared += placeCandidatesAsThePlainScan(size, seed);
      }
    }
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
