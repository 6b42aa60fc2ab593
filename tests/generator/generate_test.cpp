/*
 * Runs generatePuzzle to two outcomes a caller has to tell apart: a refusal, which must leave the
 * previous puzzle and the used flags as they were, and a puzzle that was made although its word
 * file could not be saved. The second is reported through fileSkipped, next to made.
 */
#include "generator/generate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "generator_fixture.h"
#include "platform/files/atomic_file.h"
#include "platform/keys/key_codes.h"
#include "platform/random/random.h"
#include "platform/screen/text_screen.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/word_file.h"
#include "support/write_step_hook.h"

namespace {

class GenerateTest : public GeneratorTest {
 protected:
  Generation generate(int rows, int columns) { return generatePuzzle(requestFor(rows, columns)); }
};

TEST_F(GenerateTest, TooFewLettersIsImpossibleAndChangesNothing) {
  std::vector<std::string> words;
  // Twenty words of four letters are 80 letters for 100 cells, so even a fresh rotation falls
  // short.
  for (char c = 'A'; c < 'A' + 20; ++c) words.push_back(std::string(4, c));
  load(addSubject("SHORT", words, {1, 2}));
  // These marks stand for an old puzzle; a generation that wrote to the grid before refusing would
  // overwrite them.
  generatorState.PuzzleGrid.rows = 3;
  generatorState.PuzzleGrid.cells[1] = 'Q';
  generatorState.PuzzleGrid.hiddenWordCount = 1;
  EXPECT_FALSE(generate(10, 10).made);
  EXPECT_EQ(generatorState.PuzzleGrid.rows, 3);
  EXPECT_EQ(generatorState.PuzzleGrid.cells[1], 'Q');
  EXPECT_EQ(generatorState.PuzzleGrid.hiddenWordCount, 1);
  EXPECT_EQ(usedInMemory(), (std::set<int>{1, 2}));
  EXPECT_EQ(usedInFile(1), (std::set<int>{1, 2}));
}

TEST_F(GenerateTest, ASkippedSaveIsWarnedAboutAndLeftInFileSkippedForTheCallerToDiscard) {
  load(addSubject("FRUIT", {"APPLE", "BANANA", "CHERRY", "DAMSON", "ELDERBERRY", "FIG", "GRAPE",
                            "KIWI", "LEMON", "MANGO", "NECTARINE", "ORANGE", "PEACH"}));
  // The disk is full: the word file cannot be replaced.
  platform::setWriteStepHook(
      [](platform::WriteStep) { return platform::IoCondition::diskWriteError; });
  // With random filler no message words are looked for, so the save that fails is the one for the
  // hidden words.
  settings.fillMode = 0;
  openWaitingWindow();
  fake.pushKey(platform::character::escape);
  ASSERT_FALSE(run([&] { generate(6, 5); }));  // the warning waits for a key
  EXPECT_NE(fake.screenText().find("PROBABLE LOSS OF DATA !!!"), std::string::npos);
  closeWindow();

  // Escape skips the save and the blank answers the warning, so this time the generation runs to
  // its end.
  fake.pushKey(platform::character::escape);
  fake.pushKey(' ');
  Generation generation;
  ASSERT_TRUE(run([&] { generation = generate(6, 5); }));
  platform::setWriteStepHook(nullptr);
  EXPECT_TRUE(generation.made);
  EXPECT_TRUE(generation.fileSkipped);
  EXPECT_EQ(fake.keysLeft(), 0u);
}

}  // namespace
