// Puzzles of subjects in another alphabet than latin: the filler letters are all of the subject's
// alphabet and over many puzzles every one of them, each hidden word reads in its place (with
// each word found once, there alone), and the message of the remaining letters comes only from a
// subject of the same alphabet.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "generator/avoided_words.h"
#include "generator/generate.h"
#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "generator_fixture.h"
#include "platform/text/alphabets.h"
#include "settings/settings.h"
#include "storage/storage_state.h"
#include "support/grid_search.h"
#include "support/word_lists.h"

namespace {

const std::vector<std::string> greekAnimals = {
    "ΓΑΤΑ",      "ΣΚΥΛΟΣ",   "ΑΛΟΓΟ",     "ΑΓΕΛΑΔΑ",   "ΑΡΚΟΥΔΑ",  "ΛΥΚΟΣ",   "ΑΛΕΠΟΥ",
    "ΛΑΓΟΣ",     "ΣΚΙΟΥΡΟΣ", "ΕΛΕΦΑΝΤΑΣ", "ΤΙΓΡΗΣ",    "ΛΙΟΝΤΑΡΙ", "ΕΛΑΦΙ",   "ΧΕΛΩΝΑ",
    "ΔΕΛΦΙΝΙ",   "ΦΑΛΑΙΝΑ",  "ΚΑΡΧΑΡΙΑΣ", "ΚΟΡΑΚΑΣ",   "ΦΙΔΙ",     "ΠΟΝΤΙΚΙ", "ΨΑΡΙ",
    "ΞΙΦΙΑΣ",    "ΖΕΒΡΑ",    "ΒΑΤΡΑΧΟΣ",  "ΧΗΝΑ",      "ΠΑΠΙΑ",    "ΚΟΤΑ",    "ΠΡΟΒΑΤΟ",
    "ΚΑΤΣΙΚΑ",   "ΓΟΥΡΟΥΝΙ", "ΜΕΛΙΣΣΑ",   "ΠΕΤΑΛΟΥΔΑ", "ΑΕΤΟΣ",    "ΓΛΑΡΟΣ",  "ΚΥΚΝΟΣ",
    "ΠΕΡΙΣΤΕΡΙ", "ΣΑΥΡΑ",    "ΚΑΒΟΥΡΙ",   "ΧΤΑΠΟΔΙ",   "ΜΥΡΜΗΓΚΙ", "ΚΟΥΝΕΛΙ", "ΑΗΔΟΝΙ"};

// Eight letters each: on a grid of 7 rows and 9 columns they lie in rows only, and the few cells
// left over take none of them.
const std::vector<std::string> russianLongWords = {
    "ЧЕРЕПАХА", "ОБЕЗЬЯНА", "ВЕРБЛЮДЫ", "КРОКОДИЛ", "НОСОРОГИ", "БЕГЕМОТЫ",
    "ДИНОЗАВР", "ЛЕОПАРДЫ", "КАРАНДАШ", "ТЕТРАДКА", "ПОРТФЕЛЬ", "УЧЕБНИКИ",
    "КОЛОКОЛА", "САМОВАРЫ", "ЖУРАВЛИК", "ПЕРЕМЕНА", "СНЕГОВИК"};

const std::vector<std::string> russianShortWords = {
    "ДОМ",  "СОК",  "ЛЕС",  "МИР",  "ЧАЙ",  "СУП",  "КОТ",  "НОС",  "РОТ",  "ЛУК",  "ДУБ",
    "МАК",  "ЛЁД",  "ЮГ",   "УЖ",   "ЯД",   "СЫР",  "ПОЛ",  "ЖУК",  "ГОД",  "ЛУГ",  "ЁЛКА",
    "ЗИМА", "ЛЕТО", "ВОДА", "ГОРА", "НОРА", "РЕКА", "ЛУНА", "ПОЛЕ", "СНЕГ", "ДОЖДЬ"};

// Short words of every length a few free cells could take, first in catalogue order after the
// puzzle's subject.
const std::vector<std::string> latinShortWords = {
    "OX",   "CAT",  "DOG",  "HEN",  "EMU",   "COW",   "PIG",   "RAT",   "BAT",   "FOX",  "ELK",
    "YAK",  "APE",  "EEL",  "ANT",  "BEE",   "OWL",   "BEAR",  "LION",  "WOLF",  "DEER", "GOAT",
    "MOLE", "SEAL", "TOAD", "HARE", "MOOSE", "HORSE", "SHEEP", "TIGER", "ZEBRA", "CAMEL"};

bool hasFiller(std::int16_t value) { return value / 256 == 1; }

// The characters of the alphabet's capitals seen as filler letters of the puzzle just made.
std::u32string fillerCharacters() {
  const PuzzleRecord& grid = generatorState.PuzzleGrid;
  std::u32string seen;
  for (int cell = 1; cell <= grid.cellCount; ++cell) {
    if (hasFiller(grid.cells[cell]))
      seen += platform::characterOf(grid.alphabet, static_cast<unsigned char>(grid.cells[cell]));
  }
  return seen;
}

struct AlphabetCase {
  const char* code;
  const std::vector<std::string>* words;
  bool eachWordOnce;
};

class AlphabetPuzzle : public GeneratorTest, public testing::WithParamInterface<AlphabetCase> {};

TEST_P(AlphabetPuzzle, FillsWithItsLettersAndHidesEachWordReadably) {
  const AlphabetCase& given = GetParam();
  settings.fillMode = 2;              // random letters
  settings.emptyCellPercentage = 85;  // room for more of them
  const int subject = addSubjectIn(given.code, "ANIMALS", *given.words);
  load(subject);
  hooks.writesWordFiles = false;  // every puzzle starts from all words unused
  generatorState.PuzzleGrid.rules.eachWordOnce = given.eachWordOnce;
  // Latin words to avoid, as the program's own list: a grid of other letters cannot spell them.
  generatorState.PuzzleGrid.rules.avoided = AvoidedWords({"CAT", "DOG"});
  const platform::Alphabet& alphabet = platform::alphabetOf(*platform::alphabetCoded(given.code));
  std::set<char32_t> fillers;
  for (int seed = 1; seed <= 80; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    freshPuzzleCells(static_cast<std::uint64_t>(seed), 8, 10);
    const PuzzleRecord& grid = generatorState.PuzzleGrid;
    ASSERT_EQ(platform::alphabetOf(grid.alphabet).code, alphabet.code);
    for (int cell = 1; cell <= grid.cellCount; ++cell)
      ASSERT_NE(grid.cells[cell], freeCell) << "cell " << cell;
    for (const char32_t c : fillerCharacters()) {
      ASSERT_NE(alphabet.capitals.find(c), std::u32string_view::npos) << "U+" << std::hex << +c;
      fillers.insert(c);
    }
    ASSERT_GT(grid.hiddenWordCount, 0);
    for (int h = 1; h <= grid.hiddenWordCount; ++h) {
      const HiddenWord& word = grid.hiddenWords[h];
      const std::set<Cells> places = placesOf(word.text.str());
      SCOPED_TRACE(platform::textToUtf8(grid.alphabet, word.text.view()));
      EXPECT_EQ(places.count(ownCells(word)), 1U);
      if (given.eachWordOnce) {
        EXPECT_EQ(places.size(), 1U);
      }
    }
  }
  EXPECT_EQ(fillers, std::set<char32_t>(alphabet.capitals.begin(), alphabet.capitals.end()))
      << "every letter of the alphabet, the last one too, is drawn as filler";
}

INSTANTIATE_TEST_SUITE_P(Alphabets, AlphabetPuzzle,
                         testing::Values(AlphabetCase{"ru", &russianAnimals(), false},
                                         AlphabetCase{"ru", &russianAnimals(), true},
                                         AlphabetCase{"el", &greekAnimals, false},
                                         AlphabetCase{"el", &greekAnimals, true}),
                         [](const testing::TestParamInfo<AlphabetCase>& info) {
                           return std::string(info.param.code) +
                                  (info.param.eachWordOnce ? "_unique" : "");
                         });

// Pieces of the subject's own words, so that crossings and filler spell them now and then.
const std::vector<std::string> russianToAvoid = {"КОШ", "ОЛЕ", "ВОЛ", "ЛИС", "АКА", "ОВА", "ЕНО"};

TEST_F(GeneratorTest, WordsToAvoidOfThePuzzlesAlphabetAreReadNowhereButInsideAHiddenWord) {
  const platform::AlphabetId russian = *platform::alphabetCoded("ru");
  std::vector<std::string> toAvoid;
  for (const std::string& word : russianToAvoid)
    toAvoid.push_back(*platform::utf8ToText(russian, word));
  load(addSubjectIn("ru", "ANIMALS", russianAnimals()));
  hooks.writesWordFiles = false;
  int spelt = 0, inside = 0;
  for (const bool avoiding : {false, true}) {
    AvoidedWordLists lists(AvoidedWords({"CAT", "DOG"}));
    if (avoiding) lists.add(AvoidedWords(toAvoid, russian));
    generatorState.PuzzleGrid.rules.avoided = lists;
    for (int seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(testing::Message() << (avoiding ? "avoiding" : "plain") << ", seed " << seed);
      freshPuzzleCells(static_cast<std::uint64_t>(seed), 10, 10);
      const Readings readings = readingsOf(toAvoid);
      if (avoiding) {
        EXPECT_EQ(readings.outside, 0);
        inside += readings.inside;
      } else {
        spelt += readings.outside > 0;
      }
    }
  }
  EXPECT_GT(spelt, 0) << "without the list some puzzles spell one";
  EXPECT_GT(inside, 0) << "the hidden words that hold one stay";
}

// The message words, read from the filler cells in reading order.
std::string messageLetters() {
  const PuzzleRecord& grid = generatorState.PuzzleGrid;
  std::string letters;
  for (int cell = 1; cell <= grid.cellCount; ++cell) {
    if (hasFiller(grid.cells[cell])) letters += static_cast<char>(grid.cells[cell] % 256);
  }
  return letters;
}

TEST_F(GeneratorTest, MessageOfARussianPuzzleComesFromAnotherRussianSubjectOnly) {
  const int own = addSubjectIn("ru", "LONG", russianLongWords);
  addSubject("LATIN", latinShortWords);
  const int other = addSubjectIn("ru", "SHORT", russianShortWords);
  const std::string otherDescription = storageState.SubjectCatalogue[other].description.str();
  const platform::AlphabetId russian = *platform::alphabetCoded("ru");
  std::set<std::string> russianWords;
  for (const std::string& word : russianShortWords)
    russianWords.insert(*platform::utf8ToText(russian, word));
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    load(own);
    freshPuzzleCells(static_cast<std::uint64_t>(seed), 7, 9);
    const PuzzleRecord& grid = generatorState.PuzzleGrid;
    ASSERT_NE(grid.messageWordCount, 0) << "the short Russian words fill any cells left";
    ASSERT_EQ(grid.messageSubjectDescription.str(), otherDescription);
    std::string spelt;
    for (int m = 1; m <= grid.messageWordCount; ++m) {
      EXPECT_EQ(russianWords.count(grid.messageWords[m].str()), 1U)
          << platform::textToUtf8(russian, grid.messageWords[m].view());
      spelt += grid.messageWords[m].str();
    }
    EXPECT_EQ(messageLetters(), spelt);
  }
}

}  // namespace
