// The hiding rules of the environment reach the puzzles of the menus: with easy directions every
// word of a screen or printer puzzle runs right or down.

#include <gtest/gtest.h>

#include <cstdlib>

#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "program_test.h"

namespace {

class HidingRulesTest : public ProgramTest {
 protected:
  void TearDown() override {
    unsetenv("MAZELOGRAF_DIRECTIONS");
    unsetenv("MAZELOGRAF_UNIQUE");
    ProgramTest::TearDown();
  }
};

TEST_F(HidingRulesTest, TheVariablesShapeTheScreenAndPrinterPuzzlesOfTheMenus) {
  for (const char* keys : {"1A", "2A"}) {
    SCOPED_TRACE(keys);
    TearDown();
    SetUp();
    setenv("MAZELOGRAF_DIRECTIONS", "easy", 1);
    setenv("MAZELOGRAF_UNIQUE", "1", 1);
    copySamples();
    fake.pushKeys("\r\r");
    fake.pushKeys(keys);
    runProgramToEnd();
    EXPECT_TRUE(generatorState.PuzzleGrid.rules.eachWordOnce);
    ASSERT_GT(generatorState.PuzzleGrid.hiddenWordCount, 0);
    for (int h = 1; h <= generatorState.PuzzleGrid.hiddenWordCount; ++h) {
      const HiddenWord& word = generatorState.PuzzleGrid.hiddenWords[h];
      EXPECT_TRUE(word.step == 1 || word.step == generatorState.PuzzleGrid.columns)
          << word.text.str();
    }
  }
}

}  // namespace
