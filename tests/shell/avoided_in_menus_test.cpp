// The words to avoid that start-up is given reach the puzzles of the menus: a printer puzzle from
// main-menu choice 2 spells none of them, where the same draws without them do.

#include <string>
#include <vector>

#include "generator/generator_state.h"
#include "program_test.h"
#include "support/grid_search.h"

namespace {

// Short words of common letters; they may stand only inside a hidden word (STARFISH holds TAR).
const std::vector<std::string> avoided = {"EAT", "TEA", "ATE", "ONE", "TEN", "NET",
                                          "TAR", "ART", "SET", "TOE", "OAR", "ERA"};

class AvoidedInMenusTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    copySamples();
  }
  // The readings of the words in the printer puzzle that the menus make of ANIMALS.
  Readings printAnimals(const AvoidedWords& words) {
    fake.pushKeys("\r\r2A");  // the data directory as offered, then a printer puzzle of ANIMALS
    run([&] { runProgram(words); });
    EXPECT_FALSE(fake.printed.empty());
    return readingsOf(avoided);
  }
};

TEST_F(AvoidedInMenusTest, APrinterPuzzleOfTheMenusSpellsNoneOfTheWords) {
  const Readings plain = printAnimals(AvoidedWords{});
  EXPECT_GT(plain.outside, 0) << "the same draws without the list spell some";
  TearDown();
  SetUp();
  const Readings avoiding = printAnimals(AvoidedWords(avoided));
  EXPECT_EQ(avoiding.outside, 0);
}

}  // namespace
