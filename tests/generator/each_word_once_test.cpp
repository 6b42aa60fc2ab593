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

namespace {

using Cells = std::vector<int>;  // sorted

// What a reader sees in the cell: capitals and blanks, filler letters as capitals too.
char seen(int cell) {
  const int value = generatorState.PuzzleGrid.cells[cell];
  if (value == 64) return ' ';
  return static_cast<char>(value >= 97 ? value - 32 : value);
}

// Every set of cells on which the text reads, in any direction.
std::set<Cells> placesOf(const std::string& text) {
  const int rows = generatorState.PuzzleGrid.rows, columns = generatorState.PuzzleGrid.columns;
  const int length = static_cast<int>(text.size());
  std::set<Cells> places;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx == 0 && dy == 0) continue;
          Cells cells;
          for (int k = 0; k < length; ++k) {
            const int cx = x + k * dx, cy = y + k * dy;
            if (cx < 0 || cy < 0 || cx >= columns || cy >= rows) break;
            const int cell = cy * columns + cx + 1;
            if (seen(cell) != text[static_cast<std::size_t>(k)]) break;
            cells.push_back(cell);
          }
          if (static_cast<int>(cells.size()) != length) continue;
          std::sort(cells.begin(), cells.end());
          places.insert(cells);
        }
      }
    }
  }
  return places;
}

Cells ownCells(const HiddenWord& word) {
  Cells cells;
  for (int k = 0; k < static_cast<int>(word.text.size()); ++k)
    cells.push_back(word.firstCell + k * word.step);
  std::sort(cells.begin(), cells.end());
  return cells;
}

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
    platform::seedRandom(seed);
    openWaitingWindow();
    useGrid(size.rows, size.columns);
    const Generation generation = generatePuzzle(requestFor(size.rows, size.columns));
    closeWindow();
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
  std::vector<std::vector<std::int16_t>> grids;
  for (int round = 0; round < 2; ++round) {
    for (int j = 1; j <= storageState.loadedWordCount; ++j) storageState.WordList[j].used = false;
    ASSERT_TRUE(generate(11, {12, 12}));
    grids.emplace_back(generatorState.PuzzleGrid.cells.begin(),
                       generatorState.PuzzleGrid.cells.begin() + 145);
  }
  EXPECT_EQ(grids[0], grids[1]);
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
