// Whole generations under each set of directions, read back from the hidden-word table: every
// word in an allowed direction, every allowed direction met; and the names that make a set.

#include <gtest/gtest.h>

#include <iostream>

#include "generator/directions.h"
#include "generator/generate.h"
#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "generator_fixture.h"
#include "platform/random/random.h"
#include "screen/windows.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

namespace {

// Direction d takes bit d, and the numbering starts at 1, so direction 1 has the value 2 and
// direction 3 the value 8.
constexpr DirectionSet bit(int direction) { return static_cast<DirectionSet>(1u << direction); }

constexpr DirectionSet easySet = bit(direction::right) | bit(direction::down);
// Builds on easySet, so a word under either set reads downwards or from left to right, and none
// runs leftwards or straight up.
constexpr DirectionSet mediumSet = easySet | bit(direction::downRight) | bit(direction::upRight);

TEST(DirectionSetNames, LevelsAndCompassListsInAnyCaseNameTheirDirections) {
  struct Case {
    const char* text;
    std::optional<DirectionSet> directions;
  };
  // The nullopt rows pin what is refused: empty text, a comma with no direction on one side, a
  // spelt-out name, two letters run together, and two levels at once. Mixed case and a blank after
  // a comma are accepted.
  const Case cases[] = {
      {"easy", easySet},
      {"MEDIUM", mediumSet},
      {"Hard", allDirections},
      {"E,S,SE", bit(direction::right) | bit(direction::down) | bit(direction::downRight)},
      {"n,ne,e,se,s,sw,w,nw", allDirections},
      {"W", bit(direction::left)},
      {"sw, N", bit(direction::downLeft) | bit(direction::up)},
      {"", std::nullopt},
      {",", std::nullopt},
      {"E,", std::nullopt},
      {"E,,S", std::nullopt},
      {"EAST", std::nullopt},
      {"ES", std::nullopt},
      {"easy medium", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseDirectionSet(c.text), c.directions);
  }
}

// The direction a word runs in, from its first and last cell; 0 when its step disagrees.
int directionOf(const HiddenWord& word) {
  // Cells are numbered from 1 along the rows, hence the minus one before dividing. In 10 columns,
  // cells 12 and 34 become column 1, row 1 and column 3, row 3, and the signs of the differences
  // give a move of one right and one down.
  const int columns = generatorState.PuzzleGrid.columns;
  const int firstColumn = (word.firstCell - 1) % columns, firstRow = (word.firstCell - 1) / columns;
  const int lastColumn = (word.lastCell - 1) % columns, lastRow = (word.lastCell - 1) / columns;
  const GridStep move{(lastColumn > firstColumn) - (lastColumn < firstColumn),
                      (lastRow > firstRow) - (lastRow < firstRow)};
  // Directions count from 1, which leaves 0 free as the answer for no match.
  for (int d = 1; d <= directionCount; ++d) {
    if (gridSteps[d].columns == move.columns && gridSteps[d].rows == move.rows)
      return word.step == cellStep(d, columns) ? d : 0;
  }
  return 0;
}

struct SetCase {
  const char* name;
  DirectionSet directions;
};

// The first three are the named levels; the others are sets no level gives, down to a single
// direction, where each hidden word must run the same way.
const SetCase setCases[] = {
    {"easy", easySet},
    {"medium", mediumSet},
    {"hard", allDirections},
    {"S_SW_W", bit(direction::down) | bit(direction::downLeft) | bit(direction::left)},
    {"NW_only", bit(direction::upLeft)},
    {"N_only", bit(direction::up)},
};

struct Size {
  int rows, columns;
};

class DirectionSets : public GeneratorTest {
 protected:
  // Generates from every word unused, so that each set starts from the same rotation.
  bool generate(std::uint64_t seed, Size size) {
    for (int j = 1; j <= storageState.loadedWordCount; ++j) storageState.WordList[j].used = false;
    return generateSeeded(seed, size.rows, size.columns).made;
  }
};

TEST_F(DirectionSets, EveryWordRunsInAnAllowedDirectionAndEachAllowedOneOccurs) {
  const int subject = addSubject("ANIMALS", sampleWords("ANIMALS"));
  load(subject);
  const Size sizes[] = {{8, 5}, {10, 10}, {12, 12}, {20, 30}};
  for (const SetCase& set : setCases) {
    SCOPED_TRACE(set.name);
    // The rule is read from the shared grid state, so setting it once holds for this set's 60
    // generations, 4 sizes by 15 seeds.
    generatorState.PuzzleGrid.rules.directions = set.directions;
    DirectionSet met = 0;
    int puzzles = 0;
    for (const Size& size : sizes) {
      for (std::uint64_t seed = 1; seed <= 15; ++seed) {
        SCOPED_TRACE(testing::Message() << size.rows << " x " << size.columns << ", seed " << seed);
        // A refused generation leaves the previous puzzle in place, so reading the table after it
        // would count old words.
        if (!generate(seed, size)) continue;
        ++puzzles;
        for (int h = 1; h <= generatorState.PuzzleGrid.hiddenWordCount; ++h) {
          const int d = directionOf(generatorState.PuzzleGrid.hiddenWords[h]);
          // Stops the test at the first stray word, so met gathers allowed directions and nothing
          // else.
          ASSERT_TRUE(allows(set.directions, d))
              << generatorState.PuzzleGrid.hiddenWords[h].text.str() << " runs in direction " << d;
          met |= bit(d);
        }
      }
    }
    // Tells a set that never produced a puzzle apart from one whose puzzles missed a direction.
    EXPECT_GT(puzzles, 0);
    // Since met can hold nothing outside the set by now, equality fails exactly when an allowed
    // direction never occurred.
    EXPECT_EQ(met, set.directions);
  }
}

// Not a check: how many words each set hides at 12 x 12, beside all eight, and with each word
// found once, for the report.
TEST_F(DirectionSets, WordsHiddenAtTwelveByTwelve) {
  const int subject = addSubject("ANIMALS", sampleWords("ANIMALS"));
  load(subject);
  for (const bool eachWordOnce : {false, true}) {
    for (const SetCase& set : setCases) {
      generatorState.PuzzleGrid.rules = {set.directions, eachWordOnce, {}};
      int hidden = 0, puzzles = 0;
      for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        if (!generate(seed, {12, 12})) continue;
        hidden += generatorState.PuzzleGrid.hiddenWordCount;
        ++puzzles;
      }
      // Each seed has to yield a puzzle, or the division by 50 below would not be the average:
      // 1130 words over 50 puzzles print as 22.6.
      ASSERT_EQ(puzzles, 50);
      std::cout << "words hidden at 12 x 12, " << set.name
                << (eachWordOnce ? ", each word once" : "") << ": " << hidden / 50.0
                << " a puzzle over 50 seeds\n";
    }
  }
}

}  // namespace
