// Words to avoid: the check of the runs through one cell on small grids; a place, a filler letter
// and message words that would spell one; and over hundreds of puzzles, a search of all eight
// directions of its own here that finds no such word but wholly inside one hidden word.

#include "generator/avoided_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "generator/filling.h"
#include "generator/generate.h"
#include "generator/generator_state.h"
#include "generator/placement.h"
#include "generator/puzzle.h"
#include "generator_fixture.h"
#include "platform/random/random.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "support/grid_search.h"

namespace {

void avoid(const std::vector<std::string>& words) {
  generatorState.PuzzleGrid.rules.avoided = AvoidedWords(words);
}

// The grid as rows of letters: capitals for hidden-word letters, small letters for filler, "."
// for a free cell.
void useRows(const std::vector<std::string>& rows) {
  PuzzleRecord& grid = generatorState.PuzzleGrid;
  grid.rows = static_cast<std::int16_t>(rows.size());
  grid.columns = static_cast<std::int16_t>(rows.front().size());
  grid.cellCount = static_cast<std::int16_t>(grid.rows * grid.columns);
  grid.hiddenWordCount = 0;
  int cell = 1;
  for (const std::string& row : rows) {
    for (const char letter : row) grid.cells[cell++] = letter == '.' ? freeCell : letter;
  }
}

void hide(const std::string& text, int firstCell, int step) {
  HiddenWord& word =
      generatorState.PuzzleGrid.hiddenWords[++generatorState.PuzzleGrid.hiddenWordCount];
  word.text = text;
  word.firstCell = static_cast<std::int16_t>(firstCell);
  word.step = static_cast<std::int16_t>(step);
  word.lastCell = static_cast<std::int16_t>(firstCell + (static_cast<int>(text.size()) - 1) * step);
}

struct ThroughCase {
  const char* what;
  std::vector<std::string> rows;
  int cell;
  bool avoided;
};

class AvoidedWordsTest : public GeneratorTest {};

TEST_F(AvoidedWordsTest, AWordReadsThroughTheCellInAnyDirectionButNotAcrossAGapOrAnEdge) {
  avoid({"SEX"});
  for (const ThroughCase& c : {
           ThroughCase{"right", {"asexb", "ccccc", "ccccc"}, 3, true},
           ThroughCase{"left", {"axesb", "ccccc", "ccccc"}, 2, true},
           ThroughCase{"down", {"cscc", "cecc", "cxcc"}, 6, true},
           ThroughCase{"up and right", {"ccxc", "cecc", "sccc"}, 6, true},
           ThroughCase{"up and left", {"sccc", "cecc", "ccxc"}, 6, true},
           ThroughCase{"down and left, through its last letter", {"ccsc", "cecc", "xccc"}, 9, true},
           ThroughCase{
               "hidden-word capitals and filler alike", {"aSeXb", "ccccc", "ccccc"}, 3, true},
           ThroughCase{"a free cell is no letter", {"se.xb", "ccccc", "ccccc"}, 2, false},
           ThroughCase{"no reading wraps round a row's end", {"cccse", "xcccc", "ccccc"}, 5, false},
           ThroughCase{"a cell outside the reading", {"asexb", "ccccc", "ccccc"}, 5, false},
       }) {
    SCOPED_TRACE(c.what);
    useRows(c.rows);
    EXPECT_EQ(avoidedWordThrough(c.cell), c.avoided);
  }
}

TEST_F(AvoidedWordsTest, AReadingInsideOneHiddenWordStaysAndOneThatLeavesItDoesNot) {
  avoid({"ASS"});
  useRows({"GRASSHOPPER", "cccccccccca", "cccccccccca"});
  EXPECT_TRUE(avoidedWordThrough(3)) << "GRASSHOPPER is not hidden yet";
  hide("GRASSHOPPER", 1, 1);
  EXPECT_FALSE(avoidedWordThrough(3));
  EXPECT_FALSE(avoidedWordThrough(4, {1, 1, 11})) << "nor while it is being placed";
  useRows({"GRAcccc", "ccscccc", "ccscccc"});
  hide("GRA", 1, 1);
  EXPECT_TRUE(avoidedWordThrough(10)) << "GRA's last letter and the filler below";
  useRows({"GRASS", "ccccc", "ccccc"});
  hide("GRAS", 1, 1);
  hide("SS", 4, 1);
  EXPECT_TRUE(avoidedWordThrough(4)) << "ASS across two hidden words";
}

// 4 x 5, "SE" hidden at the top left; XO drawn to start after cell 2 going right.
TEST_F(AvoidedWordsTest, APlaceThatWouldSpellOneIsPassedOver) {
  for (const bool avoiding : {false, true}) {
    SCOPED_TRACE(avoiding ? "avoiding SEX" : "avoiding nothing");
    avoid(avoiding ? std::vector<std::string>{"SEX"} : std::vector<std::string>{});
    useGrid(4, 5);
    emptyGrid();
    scriptDraws({19, 0, 0});  // start cell 20, right: the scan wraps to cell 1
    ASSERT_TRUE(placeWord("SE"));
    scriptDraws({1, 0, 0});  // start cell 2, right
    ASSERT_TRUE(placeWord("XO"));
    EXPECT_EQ(generatorState.PuzzleGrid.hiddenWords[2].firstCell, avoiding ? 4 : 3);
  }
}

struct RedrawCase {
  const char* what;
  std::vector<int> draws;  // 0 for a to 24 for y
  std::int16_t letter;     // freeCell when the cell is left for the puzzle to be made again
};

// The free cell follows "SE" on a row of hidden letters; random letters only.
TEST_F(AvoidedWordsTest, AFillerLetterThatWouldSpellOneIsDrawnAgainTwentySixTimesAtMost) {
  avoid({"SEX"});
  settings.fillMode = 0;
  const int x = 'x' - 'a', q = 'q' - 'a';
  std::vector<int> stillX(26, x);
  std::vector<int> lastFits(25, x);
  lastFits.push_back(q);
  for (const RedrawCase& c : {
           RedrawCase{"a letter that spells nothing stands", {q}, 'q'},
           RedrawCase{"one drawn again", {x, x, q}, 'q'},
           RedrawCase{"the twenty-sixth draw fits", lastFits, 'q'},
           RedrawCase{"twenty-six draws that all spell it", stillX, freeCell},
       }) {
    SCOPED_TRACE(c.what);
    useRows({"SE.QQ", "QQQQQ"});
    generatorState.PuzzleGrid.freeCellCount = 1;
    scriptDraws({});
    ScriptedDraws::values.assign(c.draws.begin(), c.draws.end());
    fillFreeCells();
    EXPECT_EQ(generatorState.PuzzleGrid.cells[3], c.letter);
    EXPECT_TRUE(ScriptedDraws::values.empty());
  }
}

TEST_F(AvoidedWordsTest, MessageWordsThatWouldSpellOneCountAsNotFound) {
  load(addSubject("WORDS", {"SEX"}));
  for (const bool avoiding : {false, true}) {
    SCOPED_TRACE(avoiding ? "avoiding SEX" : "avoiding nothing");
    avoid(avoiding ? std::vector<std::string>{"SEX"} : std::vector<std::string>{});
    storageState.WordList[1].used = false;
    useRows({"...QQ", "QQQQQ"});
    generatorState.PuzzleGrid.freeCellCount = 3;
    generatorState.PuzzleGrid.messageWordCount = 0;
    chooseMessageWords();
    EXPECT_EQ(generatorState.PuzzleGrid.messageWordCount, avoiding ? 0 : 1);
    EXPECT_EQ(generatorState.PuzzleGrid.cells[1], freeCell) << "the look is taken off again";
  }
}

std::vector<std::string> defaultList() {
  const auto path = std::filesystem::path(MAZELOGRAF_SOURCE_DIR) / "data/avoided-words.txt";
  std::ifstream in(path);
  if (!in) ADD_FAILURE() << "cannot read " << path;
  std::vector<std::string> words;
  for (std::string word; std::getline(in, word);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

struct Size {
  int rows, columns;
};

// The sample subjects, too small for 20 x 20, and the benchmark's 500 words.
const std::vector<std::string> samples = {"ANIMALS", "BODY",   "CLOTHES", "FRUIT",   "HOUSE",
                                          "KITCHEN", "SCHOOL", "SPORTS",  "WEATHER", "WORDS"};

class AvoidedInPuzzles : public GeneratorTest {
 protected:
  bool generate(std::uint64_t seed, Size size) {
    const Generation generation = generateSeeded(seed, size.rows, size.columns);
    return generation.made && !generation.fileSkipped;
  }

  // Over the sample subjects, sizes and seeds, each puzzle searched for the words; the count of
  // puzzles made and of the readings found inside hidden words.
  std::pair<int, int> checkPuzzles(const std::vector<std::string>& words, int seeds) {
    avoid(words);
    int made = 0, inside = 0;
    for (const std::string& name : samples) {
      load(addSubject(name, name == "WORDS" ? fiveHundredWords() : sampleWords(name)));
      for (const Size size : {Size{10, 10}, Size{12, 12}, Size{20, 20}}) {
        for (int seed = 1; seed <= seeds; ++seed) {
          SCOPED_TRACE(testing::Message()
                       << name << ", " << size.rows << " x " << size.columns << ", seed " << seed);
          if (!generate(static_cast<std::uint64_t>(seed), size)) continue;
          ++made;
          const Readings readings = readingsOf(words);
          inside += readings.inside;
          EXPECT_EQ(readings.outside, 0);
          if (HasFailure()) return {made, inside};
        }
      }
    }
    return {made, inside};
  }
};

const std::vector<std::string> teachersList = {"CAT", "ANT", "EEL", "TEA", "EAR",
                                               "ONE", "RAT", "SET", "TOE"};

TEST_F(AvoidedInPuzzles, TheDefaultListIsReadNowhereButInsideAHiddenWord) {
  const std::vector<std::string> words = defaultList();
  ASSERT_GE(words.size(), 6u);
  EXPECT_GE(checkPuzzles(words, 15).first, 300);
}

// Short words of common letters, some of them inside the samples' own words (CAT, ANT, EEL).
TEST_F(AvoidedInPuzzles, ATeachersListIsReadNowhereButInsideAHiddenWord) {
  const auto [made, inside] = checkPuzzles(teachersList, 15);
  EXPECT_GE(made, 300);
  EXPECT_GT(inside, 0) << "the hidden words that hold one stay";
}

// Without the list the same puzzles spell them now and then: the search above can fail.
TEST_F(AvoidedInPuzzles, WithoutTheListSomePuzzlesSpellOne) {
  load(addSubject("ANIMALS", sampleWords("ANIMALS")));
  int teachers = 0, rude = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    ASSERT_TRUE(generate(static_cast<std::uint64_t>(seed), {12, 12}));
    teachers += readingsOf(teachersList).outside > 0;
    rude += readingsOf(defaultList()).outside > 0;
  }
  EXPECT_GT(teachers, 0);
  EXPECT_GT(rude, 0);
}

TEST_F(AvoidedInPuzzles, WithTheListOneSeedStillGivesOnePuzzle) {
  avoid(defaultList());
  load(addSubject("ANIMALS", sampleWords("ANIMALS")));
  EXPECT_EQ(freshPuzzleCells(5, 12, 12), freshPuzzleCells(5, 12, 12));
}

}  // namespace
