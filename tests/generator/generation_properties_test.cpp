// Whole generations over many seeds, sizes and subjects, each checked against what every puzzle
// must satisfy: a full grid, words where they say they are, the message spelt by the filler,
// and the used flags in memory and in the word file.

#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "generator/generate.h"
#include "generator/generator_hooks.h"
#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "generator_fixture.h"
#include "platform/random/random.h"
#include "platform/screen/text_screen.h"
#include "screen/windows.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

namespace {

// One parameter of the suite. The name becomes both the subject's name and the suffix of the
// test's name, so it keeps to letters and digits.
struct SubjectCase {
  const char* name;
  std::vector<std::string> words;
};

std::vector<SubjectCase> subjectCases() {
  // The subjects strain different things: TINY has 14 words with 65 letters, too few for the
  // larger grids, while BLANKS has words with a blank inside, which takes a cell like a letter.
  return {
      {"TINY",
       {"LION", "TIGER", "BEAR", "WOLF", "FOX", "EAGLE", "SHARK", "HORSE", "CAMEL", "ZEBRA",
        "OTTER", "MOOSE", "GOOSE", "PANDA"}},
      {"FRUIT",
       {"APPLE",       "APRICOT",    "AVOCADO",    "BANANA",      "BILBERRY",  "BLACKBERRY",
        "BLUEBERRY",   "CHERRY",     "CLEMENTINE", "COCONUT",     "CRANBERRY", "CURRANT",
        "DAMSON",      "DATE",       "DURIAN",     "ELDERBERRY",  "FIG",       "GOOSEBERRY",
        "GRAPE",       "GRAPEFRUIT", "GUAVA",      "HUCKLEBERRY", "JACKFRUIT", "KIWI",
        "KUMQUAT",     "LEMON",      "LIME",       "LOQUAT",      "LYCHEE",    "MANDARIN",
        "MANGO",       "MELON",      "MULBERRY",   "NECTARINE",   "OLIVE",     "ORANGE",
        "PAPAYA",      "PEACH",      "PEAR",       "PERSIMMON",   "PINEAPPLE", "PLUM",
        "POMEGRANATE", "POMELO",     "QUINCE",     "RAISIN",      "RAMBUTAN",  "RASPBERRY",
        "REDCURRANT",  "SATSUMA",    "SLOE",       "STRAWBERRY",  "TAMARIND",  "TANGERINE",
        "UGLI",        "WATERMELON", "YUZU",       "MEDLAR",      "SOURSOP",   "PITAYA"}},
      {"WORDS500", fiveHundredWords()},
      {"BLANKS", {"ICE CREAM", "HOT DOG",   "NEW YORK",   "SEA LION",   "BLUE WHALE",  "POLAR BEAR",
                  "RED FOX",   "OLIVE OIL", "TEA POT",    "BUS STOP",   "FIRE ENGINE", "OAK TREE",
                  "SNOW MAN",  "RAIN COAT", "PALM TREE",  "SUN HAT",    "TOP HAT",     "BIG BEN",
                  "RED SEA",   "DEAD SEA",  "NORTH POLE", "SOUTH POLE", "BLACK HOLE",  "MILKY WAY",
                  "FULL MOON", "HIGH TIDE", "LOW TIDE",   "SEA SALT",   "ROCK POOL",   "SAND DUNE",
                  "GOLD COIN", "TIN CAN",   "CAR PARK",   "ART CLASS",  "TEA CUP",     "HAY FIELD",
                  "FROG POND", "HEN HOUSE", "BIRD NEST",  "FISH TANK"}},
  };
}

struct Size {
  int rows, columns;
};
// Rows come first; the sizes run from 30 cells to 1980.
const Size sizes[] = {{6, 5}, {8, 5}, {10, 10}, {12, 7}, {16, 36}, {55, 36}};

class GenerationProperties : public GeneratorTest, public testing::WithParamInterface<SubjectCase> {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    // Makes the generation show its count of hidden words, which the test reads off the screen.
    hooks.showsProgress = true;
    subject = addSubject(GetParam().name, GetParam().words);
    load(subject);
    for (int j = 1; j <= storageState.loadedWordCount; ++j)
      indexOf[storageState.WordList[j].text.str()] = j;
  }

  // The fresh letters of eligible words fall short: the rotation starts again.
  static bool rotationRestarts() {
    // Foretells from the current flags whether the coming generation will start with them cleared.
    // Words over the length limit do not count, and both that limit and the letters needed go with
    // the grid, so the size has to be set before this is called.
    int fresh = 0;
    for (int j = 1; j <= storageState.loadedWordCount; ++j) {
      const auto& entry = storageState.WordList[j];
      if (!entry.used && static_cast<int>(entry.text.size()) <= storageState.effectiveMaxWordLength)
        fresh += static_cast<int>(entry.text.size());
    }
    return !lettersSuffice(fresh);
  }

  void checkGrid() const;
  void checkHiddenWords() const;
  void checkFiller() const;
  void checkUsedFlags(const std::set<int>& before) const;

  // wordIndex leads from a candidate back to the word list, so the result can be compared directly
  // with the used flags.
  std::set<int> placedWords() const {
    std::set<int> placed;
    for (int j = 1; j <= generatorState.candidateCount; ++j) {
      if (generatorState.candidates[j].placed)
        placed.insert(generatorState.candidates[j].wordIndex);
    }
    return placed;
  }
  std::set<int> messageWordIndices() const {
    std::set<int> words;
    for (int w = 1; w <= generatorState.PuzzleGrid.messageWordCount; ++w)
      words.insert(indexOf.at(generatorState.PuzzleGrid.messageWords[w].str()));
    return words;
  }

  int subject = 0;
  std::map<std::string, int> indexOf;
};

// Hidden words hold capitals and blanks, while filler is such a character moved up by
// fillerOffset, so the value alone tells the two apart: A is hidden, a is filler.
bool isHiddenLetter(std::int16_t value) { return value == ' ' || (value >= 'A' && value <= 'Z'); }

void GenerationProperties::checkGrid() const {
  for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell) {
    const auto value = generatorState.PuzzleGrid.cells[cell];
    ASSERT_TRUE(isHiddenLetter(value) ||
                isHiddenLetter(static_cast<std::int16_t>(value - fillerOffset)))
        << "cell " << cell << " holds " << value;
  }
}

// Each hidden word along a straight line inside the grid, sorted, and each one a placed candidate.
void GenerationProperties::checkHiddenWords() const {
  const int columns = generatorState.PuzzleGrid.columns;
  // Turns a cell step into a move by column and row. In 10 columns a step of 11 is one right and
  // one down, and 9 is one left and one down. The eight keys stay distinct because the narrowest
  // grid here has 5 columns.
  const std::map<int, std::pair<int, int>> moves = {
      {1, {1, 0}},   {columns + 1, {1, 1}},      {columns, {0, 1}},   {columns - 1, {-1, 1}},
      {-1, {-1, 0}}, {-(columns + 1), {-1, -1}}, {-columns, {0, -1}}, {1 - columns, {1, -1}}};
  // Multisets, so a word hidden twice does not pass for one placed once.
  std::multiset<std::string> hidden, placed;
  std::vector<bool> covered(generatorState.PuzzleGrid.cellCount + 1, false);
  for (int h = 1; h <= generatorState.PuzzleGrid.hiddenWordCount; ++h) {
    const HiddenWord& word = generatorState.PuzzleGrid.hiddenWords[h];
    SCOPED_TRACE(word.text.str());
    hidden.insert(word.text.str());
    if (h > 1) {
      EXPECT_LE(generatorState.PuzzleGrid.hiddenWords[h - 1].text, word.text);
    }
    ASSERT_TRUE(moves.count(word.step));
    const auto [dx, dy] = moves.at(word.step);
    const int x = (word.firstCell - 1) % columns + 1, y = (word.firstCell - 1) / columns + 1;
    for (int k = 0; k < static_cast<int>(word.text.size()); ++k) {
      const int cx = x + k * dx, cy = y + k * dy;
      // Checked by column and row because a cell number alone hides a wrap: in 10 columns, cell 10
      // plus a step of 1 is cell 11, the start of the next row.
      ASSERT_TRUE(cx >= 1 && cx <= columns && cy >= 1 && cy <= generatorState.PuzzleGrid.rows)
          << "letter " << k;
      const int cell = cellIndex(generatorState.PuzzleGrid, cx, cy);
      // The cast keeps a character above 127 from turning negative where char is signed.
      EXPECT_EQ(generatorState.PuzzleGrid.cells[cell], static_cast<unsigned char>(word.text[k]));
      covered[cell] = true;
      if (k + 1 == static_cast<int>(word.text.size())) {
        EXPECT_EQ(word.lastCell, cell);
      }
    }
  }
  for (int j = 1; j <= generatorState.candidateCount; ++j) {
    if (generatorState.candidates[j].placed) placed.insert(generatorState.candidates[j].text.str());
  }
  EXPECT_EQ(hidden, placed);
  // The entry after the last one must be empty, so that no word of a longer earlier puzzle follows
  // on from the table.
  EXPECT_TRUE(generatorState.PuzzleGrid.hiddenWords[generatorState.PuzzleGrid.hiddenWordCount + 1]
                  .text.empty());
  for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell) {
    // Holds both ways: a hidden letter must belong to some word, and a word's cell must not hold
    // filler.
    EXPECT_EQ(covered[cell], isHiddenLetter(generatorState.PuzzleGrid.cells[cell]))
        << "cell " << cell;
  }
}

void GenerationProperties::checkFiller() const {
  std::string filler;
  for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell) {
    if (!isHiddenLetter(generatorState.PuzzleGrid.cells[cell]))
      filler += static_cast<char>(generatorState.PuzzleGrid.cells[cell] - fillerOffset);
  }
  // freeCellCount still holds the number of cells that were free before filling, so it must equal
  // the filler found.
  EXPECT_EQ(static_cast<int>(filler.size()), generatorState.PuzzleGrid.freeCellCount);
  if (generatorState.PuzzleGrid.messageWordCount == 0) {
    EXPECT_EQ(generatorState.PuzzleGrid.messageSubjectDescription, " ");
    for (char c : filler) EXPECT_TRUE(c >= 'A' && c <= 'Y') << c;
    return;
  }
  std::string message;
  for (int w = 1; w <= generatorState.PuzzleGrid.messageWordCount; ++w)
    message += generatorState.PuzzleGrid.messageWords[w].str();
  // The words run together without separators, and a blank inside a word counts, since its filler
  // value turns back into a blank.
  EXPECT_EQ(filler, message);
  EXPECT_EQ(generatorState.PuzzleGrid.messageSubjectDescription,
            storageState.SubjectCatalogue[subject].description);
}

std::set<int> unite(std::set<int> a, const std::set<int>& b) {
  a.insert(b.begin(), b.end());
  return a;
}
bool includes(const std::set<int>& a, const std::set<int>& b) {
  return std::includes(a.begin(), a.end(), b.begin(), b.end());
}

// The only subject: the message comes from its first try (file as released, memory with the
// message words too), its second (hidden words only), or its last (every word free).
void GenerationProperties::checkUsedFlags(const std::set<int>& before) const {
  const std::set<int> placed = placedWords(), message = messageWordIndices();
  const std::set<int> inFile = usedInFile(subject), inMemory = usedInMemory();
  // What the file holds when the first try succeeds or no message is needed: the earlier flags
  // plus the words just hidden.
  const std::set<int> released = unite(before, placed);
  if (generatorState.PuzzleGrid.freeCellCount == 0) {
    EXPECT_EQ(inFile, released);
    EXPECT_EQ(inMemory, released);
  } else if (generatorState.PuzzleGrid.messageWordCount > 0 && inFile == released &&
             inMemory == unite(released, message)) {
    // The sizes add up only if no message word was already used or is hidden in this puzzle.
    EXPECT_EQ(unite(released, message).size(), released.size() + message.size());
  } else if (inFile == placed) {
    // Containment rather than equality, since a failed attempt can leave further words marked in
    // memory.
    EXPECT_TRUE(includes(inMemory, unite(placed, message)));
  } else {
    // The last try saves the file with no word used. Random letters after it end here too, and
    // their empty message satisfies the check below.
    EXPECT_EQ(inFile, std::set<int>{});
    EXPECT_TRUE(includes(inMemory, message));
  }
}

TEST_P(GenerationProperties, EveryPuzzleHoldsTogether) {
  for (const Size& size : sizes) {
    for (int seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << size.rows << " x " << size.columns << ", seed " << seed);
      platform::seedRandom(static_cast<std::uint64_t>(seed));
      openWaitingWindow();
      // Remembers where the waiting window lies, because the count is read from a fixed place
      // inside it.
      const platform::ScreenRegion area = platform::activeRegion();
      useGrid(size.rows, size.columns);
      // The flags are not cleared between rounds, so each puzzle goes on from the rotation the one
      // before it left.
      const std::set<int> before = usedInMemory();
      const int cellsBefore = generatorState.PuzzleGrid.cells[1];
      const bool restarts = rotationRestarts();
      const Generation generation = generatePuzzle(requestFor(size.rows, size.columns));
      // A refusal must leave the flags and the first cell untouched. The window is closed in this
      // branch as well, because continue skips the close at the end of the loop.
      if (!generation.made) {
        EXPECT_EQ(usedInMemory(), before);
        EXPECT_EQ(generatorState.PuzzleGrid.cells[1], cellsBefore);
        closeWindow();
        continue;
      }
      ASSERT_FALSE(generation.fileSkipped);
      EXPECT_EQ(storageState.loadedSubject, subject);
      EXPECT_LE(generatorState.PuzzleGrid.hiddenWordCount, generatorState.candidateCount);
      EXPECT_LE(generatorState.candidateCount, storageState.loadedWordCount);
      EXPECT_EQ(generatorState.PuzzleGrid.puzzleSubjectDescription,
                storageState.SubjectCatalogue[subject].description);
      // A count of 0 is shown as blanks; any other is left-aligned in four places, so 7 reads as 7
      // and three blanks.
      const std::string count = generatorState.PuzzleGrid.hiddenWordCount
                                    ? std::to_string(generatorState.PuzzleGrid.hiddenWordCount)
                                    : "";
      EXPECT_EQ(fake.textAt(area.left + 37, area.top + 1, 4), (count + "    ").substr(0, 4))
          << "count shown";
      checkGrid();
      checkHiddenWords();
      checkFiller();
      // After a restart the earlier flags no longer count, so the expected set is built from the
      // hidden words alone.
      checkUsedFlags(restarts ? std::set<int>{} : before);
      closeWindow();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Subjects, GenerationProperties, testing::ValuesIn(subjectCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
