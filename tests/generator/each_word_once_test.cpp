// With each word found once: over many seeds and sizes, every hidden word of the finished grid is
// read in exactly one place, its own, by a search of all eight directions of its own here, and
// never inside another hidden word; one seed still gives one puzzle.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "generator/generate.h"
#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "generator_fixture.h"
#include "platform/random/random.h"
#include "screen/windows.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "support/grid_search.h"

namespace {

// Every hidden word is read only where it is hidden, and lies inside no other one.
void expectEachWordOnce() {
  std::map<std::string, Cells> own;
  for (int h = 1; h <= generatorState.PuzzleGrid.hiddenWordCount; ++h)
    own[generatorState.PuzzleGrid.hiddenWords[h].text.str()] =
        ownCells(generatorState.PuzzleGrid.hiddenWords[h]);
  for (const auto& [text, cells] : own) {
    SCOPED_TRACE(text);
    EXPECT_EQ(placesOf(text), std::set<Cells>{cells});
    for (const auto& [other, otherCells] : own) {
      if (other == text) continue;
      EXPECT_FALSE(std::includes(otherCells.begin(), otherCells.end(), cells.begin(), cells.end()))
          << "inside " << other;
    }
  }
}

struct Size {
  int rows, columns;
};

class EachWordOnce : public GeneratorTest {
 protected:
  bool generate(std::uint64_t seed, Size size) {
    const Generation generation = generateSeeded(seed, size.rows, size.columns);
    EXPECT_FALSE(generation.fileSkipped);
    return generation.made;
  }

  // The puzzles made from each subject over the seeds, each checked; how many there were.
  int checkPuzzles(const std::vector<std::string>& subjects, Size size, int seeds) {
    int checked = 0;
    for (const std::string& name : subjects) {
      const int subject =
          addSubject(name, name == "WORDS" ? fiveHundredWords() : sampleWords(name));
      load(subject);
      for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(testing::Message()
                     << name << ", " << size.rows << " x " << size.columns << ", seed " << seed);
        if (!generate(static_cast<std::uint64_t>(seed), size)) continue;
        expectEachWordOnce();
        ++checked;
        if (testing::Test::HasFailure()) return checked;
      }
    }
    return checked;
  }
};

const std::vector<std::string> samples = {"ANIMALS", "BODY",   "CLOTHES", "FRUIT",  "HOUSE",
                                          "KITCHEN", "SCHOOL", "SPORTS",  "WEATHER"};

TEST_F(EachWordOnce, SampleSubjectsAtTenByTen) {
  generatorState.PuzzleGrid.rules.eachWordOnce = true;
  EXPECT_GT(checkPuzzles(samples, {10, 10}, 12), 0);
}

TEST_F(EachWordOnce, SampleSubjectsAtTwelveByTwelve) {
  generatorState.PuzzleGrid.rules.eachWordOnce = true;
  EXPECT_GT(checkPuzzles(samples, {12, 12}, 12), 0);
}

TEST_F(EachWordOnce, FiveHundredWordsAtTheLargestSize) {
  generatorState.PuzzleGrid.rules.eachWordOnce = true;
  EXPECT_GT(checkPuzzles({"WORDS"}, {55, 36}, 8), 0);
}

TEST_F(EachWordOnce, NarrowerDirectionsToo) {
  generatorState.PuzzleGrid.rules.eachWordOnce = true;
  generatorState.PuzzleGrid.rules.directions = *parseDirectionSet("easy");
  EXPECT_GT(checkPuzzles({"ANIMALS", "FRUIT"}, {12, 12}, 12), 0);
}

TEST_F(EachWordOnce, OneSeedGivesOnePuzzle) {
  generatorState.PuzzleGrid.rules.eachWordOnce = true;
  load(addSubject("ANIMALS", sampleWords("ANIMALS")));
  EXPECT_EQ(freshPuzzleCells(11, 12, 12), freshPuzzleCells(11, 12, 12));
}

// Without the option the samples hold second readings now and then: the check above can fail.
TEST_F(EachWordOnce, WithoutTheOptionSomePuzzlesReadAWordTwice) {
  const int subject = addSubject("ANIMALS", sampleWords("ANIMALS"));
  load(subject);
  int twice = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    ASSERT_TRUE(generate(static_cast<std::uint64_t>(seed), {12, 12}));
    for (int h = 1; h <= generatorState.PuzzleGrid.hiddenWordCount; ++h) {
      if (placesOf(generatorState.PuzzleGrid.hiddenWords[h].text.str()).size() > 1) {
        ++twice;
        break;
      }
    }
  }
  EXPECT_GT(twice, 0);
}

}  // namespace
