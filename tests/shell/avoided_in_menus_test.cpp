// The words to avoid that start-up is given reach the puzzles of the menus: a printer puzzle from
// main-menu choice 2 spells none of them, where the same draws without them do; a Russian one
// spells none of a Russian list's words, though it does with a latin list alone.

#include <fstream>
#include <string>
#include <vector>

#include "generator/generator_state.h"
#include "platform/text/alphabets.h"
#include "program_test.h"
#include "support/grid_search.h"
#include "support/word_lists.h"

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
  Readings printAnimals(const AvoidedWordLists& words) {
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

// Pieces of those words, so that crossings and filler spell them now and then.
const std::vector<std::string> russianAvoided = {"КОШ", "ОЛЕ", "ВОЛ", "ЛИС", "АКА",
                                                 "ОВА", "ЕНО", "КОР", "ОРО", "АНА"};

class AvoidedInRussianPuzzlesTest : public AvoidedInMenusTest {
 protected:
  const platform::AlphabetId russian = *platform::alphabetCoded("ru");

  // A Russian subject after the ten samples, its words and description in UTF-8 as the program
  // stores them.
  void SetUp() override {
    AvoidedInMenusTest::SetUp();
    std::string words;
    for (const std::string& word : russianAnimals()) words += word + "\r\n0\r\n";
    writeDataFile("ZOO.RBK", words);
    std::ifstream in(dataFile("RUBNAMEN.QZ"), std::ios::binary);
    std::string count, rest;
    std::getline(in, count);
    std::getline(in, rest, '\0');
    writeDataFile("RUBNAMEN.QZ", std::to_string(std::stoi(count) + 1) + "\r\n" + rest +
                                     "ZOO\r\nЗВЕРИ\r\n" + std::to_string(russianAnimals().size()) +
                                     "\r\n");
    writeDataFile("RUBNAMEN.ABC", "ZOO\r\nru\r\n");
  }
  // The readings of the Russian words in the printer puzzle that the menus make of ZOO.
  Readings printZoo(const AvoidedWordLists& lists) {
    fake.pushKeys("\r\r2K");  // the data directory as offered, then a printer puzzle of ZOO
    run([&] { runProgram(lists); });
    EXPECT_FALSE(fake.printed.empty());
    EXPECT_EQ(generatorState.PuzzleGrid.alphabet, russian);
    return readingsOf(avoidedText());
  }
  // The words to avoid in the Russian text code.
  std::vector<std::string> avoidedText() const {
    std::vector<std::string> words;
    for (const std::string& word : russianAvoided)
      words.push_back(*platform::utf8ToText(russian, word));
    return words;
  }
};

TEST_F(AvoidedInRussianPuzzlesTest, APrinterPuzzleOfTheMenusSpellsNoneOfTheRussianWords) {
  const AvoidedWords latin(avoided);
  const Readings plain = printZoo(latin);
  EXPECT_GT(plain.outside, 0) << "latin words do not change a Russian puzzle, which spells some";
  TearDown();
  SetUp();
  AvoidedWordLists lists(latin);
  lists.add(AvoidedWords(avoidedText(), russian));
  EXPECT_EQ(printZoo(lists).outside, 0);
}

}  // namespace
