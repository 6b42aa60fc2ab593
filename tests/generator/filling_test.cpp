/*
 * Exercises how the free cells of a grid get their filler: words that spell a message, or random
 * letters. The fixture lays out a small grid with chosen free cells, runs fillFreeCells or
 * chooseMessageWords, and reads the outcome from the shared generator state, the word list in
 * memory and the word files. The search for a message tries the loaded subject, then the same one
 * with just its hidden words marked, then the other subjects, and lastly the own one with its
 * words free, before settling for random letters. Scripted draws make the random choices
 * repeatable.
 */
#include "generator/filling.h"

#include <gtest/gtest.h>

#include "generator/generator_state.h"
#include "generator/placement.h"
#include "generator/puzzle.h"
#include "generator_fixture.h"
#include "platform/files/files.h"
#include "platform/keys/key_codes.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

namespace {

// A 4 x 5 grid whose cells are all taken by X except the free ones given.
class FillingTest : public GeneratorTest {
 protected:
  // Rebuilds the grid on each call, so one test can fill several times. freeCellCount is set by
  // hand and has to agree with the cells marked free.
  void useFreeCells(const std::set<int>& free) {
    useGrid(4, 5);
    emptyGrid();
    for (int cell = 1; cell <= 20; ++cell)
      generatorState.PuzzleGrid.cells[cell] = free.count(cell) ? freeCell : 'X';
    generatorState.PuzzleGrid.freeCellCount = static_cast<std::int16_t>(free.size());
  }

  static std::vector<std::string> messageWords() {
    std::vector<std::string> words;
    for (int w = 1; w <= generatorState.PuzzleGrid.messageWordCount; ++w)
      words.push_back(generatorState.PuzzleGrid.messageWords[w].str());
    return words;
  }

  // The filler cells in reading order, as letters.
  static std::string fillerLetters() {
    std::string letters;
    for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell) {
      // X can mark the taken cells because a capital X in a message would be written as a
      // lower-case x and still be picked up.
      if (generatorState.PuzzleGrid.cells[cell] != 'X')
        letters += static_cast<char>(generatorState.PuzzleGrid.cells[cell]);
    }
    return letters;
  }

  // An empty string passes too, which is how a full grid satisfies it. Random letters end at y,
  // and the absence of a message shows in a count of 0 and a description of one blank.
  static bool randomLetters(const std::string& letters) {
    for (char c : letters) {
      if (c < 'a' || c > 'y') return false;
    }
    return generatorState.PuzzleGrid.messageWordCount == 0 &&
           generatorState.PuzzleGrid.messageSubjectDescription == " ";
  }

  // Candidates count from 1, so the counter goes up before the entry is written. The word's used
  // flag is left alone; a caller that wants the state after a real placement sets it separately.
  void hideCandidate(int wordIndex) {
    ++generatorState.candidateCount;
    generatorState.candidates[generatorState.candidateCount] = {
        storageState.WordList[wordIndex].text, true, static_cast<std::int16_t>(wordIndex)};
  }

  std::vector<std::string> allTwoLetterWords() { return {"AB", "CD", "EF", "GH"}; }
};

TEST_F(FillingTest, MessageWordsComeFromAWindowOfThreeLengthsWithoutGapsOfOneOrTwo) {
  struct Case {
    const char* what;
    std::initializer_list<int> draws;
    std::vector<std::string> words;
    std::set<int> used;
  };
  // Of the nine free cells ABCDE takes five; FGH would then leave one of the remaining four, while
  // IJKL fills them exactly. The second script ends with cells left over and so with no message,
  // yet ABCDE stays marked as used.
  for (const Case& c : {
           Case{"after a word the pass starts past a random word",
                {0, 0, 0},
                {"ABCDE", "IJKL"},
                {1, 3}},
           Case{"the random word itself is skipped, and the limit falls below it",
                {0, 2, 0, 0, 0},
                {},
                {1}},
       }) {
    SCOPED_TRACE(c.what);
    useFreeCells({1, 2, 3, 4, 5, 6, 7, 8, 9});
    clearWordList();
    storageState.WordList[1].text = "ABCDE";
    storageState.WordList[2].text = "FGH";  // would leave one cell
    storageState.WordList[3].text = "IJKL";
    storageState.loadedWordCount = 3;
    storageState.effectiveMaxWordLength = 5;
    generatorState.PuzzleGrid.messageWordCount = 0;
    scriptDraws(c.draws);
    chooseMessageWords();
    EXPECT_EQ(messageWords(), c.words);
    EXPECT_EQ(usedInMemory(), c.used);
    // Each draw is made over the three loaded words, and the number of ranges shows that the
    // script was used up exactly.
    EXPECT_EQ(ScriptedDraws::ranges, std::vector<int>(c.draws.size(), 3));
  }
}

TEST_F(FillingTest, FiftyMessageWordsAtMost) {
  std::vector<std::string> words;
  // Ten first letters by ten second letters give 100 distinct words of three letters, so the limit
  // of fifty is reached long before the words run out.
  for (char a = 'A'; a < 'K'; ++a) {
    for (char b = 'A'; b < 'K'; ++b) words.push_back(std::string{a, b, 'Z'});
  }
  for (int free : {150, 153}) {
    SCOPED_TRACE(testing::Message() << free << " free cells");
    for (int j = 1; j <= 100; ++j) storageState.WordList[j] = {words[j - 1], false};
    storageState.loadedWordCount = 100;
    storageState.effectiveMaxWordLength = 3;
    generatorState.PuzzleGrid.freeCellCount = static_cast<std::int16_t>(free);
    generatorState.PuzzleGrid.messageWordCount = 0;
    chooseMessageWords();
    // 150 cells take exactly 50 words of three letters. 153 would need a 51st, so the message is
    // given up and the count returns to 0, but the 50 words tried stay marked as used.
    EXPECT_EQ(generatorState.PuzzleGrid.messageWordCount, free == 150 ? 50 : 0);
    EXPECT_EQ(usedInMemory().size(), 50u);
  }
}

TEST_F(FillingTest, MessageLettersGoIntoTheFreeCellsInReadingOrder) {
  load(addSubject("HOME", {"A BC", "DEFGHIJ"}));
  // Four cells suit A BC, whose blank takes a cell of its own and is written as @; DEFGHIJ is too
  // long for them.
  useFreeCells({2, 9, 11, 20});
  fillFreeCells();
  EXPECT_EQ(messageWords(), (std::vector<std::string>{"A BC"}));
  EXPECT_EQ(fillerLetters(), "a@bc");
  EXPECT_EQ(generatorState.PuzzleGrid.messageSubjectDescription, "Words of HOME");
  EXPECT_EQ(usedInMemory(), (std::set<int>{1}));
}

// With each word found once the message is written in for a look first; a character beyond the
// capitals has a filler value like a hidden letter's ('-' as M) or a mark's ('@'), and the look
// must still be taken off every cell it went on, or the message lands shifted.
TEST_F(FillingTest, WithEachWordOnceAMessageOfAnyCharactersLandsInTheFreeCells) {
  for (const std::string word : {"E@MAIL", "T-REX", "ROCK'N", "\x8ePFEL", "SEA LION"}) {
    SCOPED_TRACE(word);
    // Called by hand so that each word gets its own SetUp and TearDown, inside the pair the
    // framework runs for the whole test.
    SetUp();
    load(addSubject("HOME", {word}));
    std::set<int> free;
    // Frees cells 2, 4, 6 and so on, one for each character; the eight of SEA LION end at cell 16
    // of 20.
    for (int k = 0; k < static_cast<int>(word.size()); ++k) free.insert(2 * k + 2);
    useFreeCells(free);
    generatorState.PuzzleGrid.rules.eachWordOnce = true;
    fillFreeCells();
    EXPECT_EQ(messageWords(), std::vector<std::string>{word});
    std::string expected;
    for (const char c : word) expected += static_cast<char>(fillerOf(c));
    EXPECT_EQ(fillerLetters(), expected);
    TearDown();
  }
}

TEST_F(FillingTest, RandomLettersRunFromAToY) {
  load(addSubject("HOME", {"ABC"}));
  settings.fillMode = 0;
  useFreeCells({3, 7, 8});
  // A draw of n gives the letter n places after a, so 0, 24 and 12 become a, y and m; a range of
  // 25 cannot reach z.
  scriptDraws({0, 24, 12});
  fillFreeCells();
  EXPECT_EQ(fillerLetters(), "aym");
  EXPECT_EQ(ScriptedDraws::ranges, (std::vector<int>{25, 25, 25}));
  EXPECT_TRUE(randomLetters(fillerLetters()));
}

// Without message words to look for, no word file is read or written: the file may be gone.
TEST_F(FillingTest, NoWordFileIsTouchedForAFullGridOrAnotherFillMode) {
  for (bool fullGrid : {true, false}) {
    SCOPED_TRACE(fullGrid ? "full grid" : "fill mode 0");
    SetUp();
    load(addSubject("HOME", {"ABC", "DEF"}));
    // Removed once the words are in memory: a later save would create it again, which the last
    // check would see.
    std::filesystem::remove(dataFile("HOME.RBK"));
    settings.fillMode = fullGrid ? 1 : 0;
    useFreeCells(fullGrid ? std::set<int>{} : std::set<int>{1, 2, 3});
    ASSERT_TRUE(run([] { fillFreeCells(); }));
    EXPECT_TRUE(randomLetters(fillerLetters()));
    EXPECT_FALSE(std::filesystem::exists(dataFile("HOME.RBK")));
    TearDown();
  }
}

TEST_F(FillingTest, OneFreeCellAlwaysGetsARandomLetterTwoNeedATwoLetterWord) {
  load(addSubject("HOME", {"AB", "CDE"}));
  // No word has a single letter, so one cell gets a random one; with two cells AB fits exactly.
  useFreeCells({5});
  fillFreeCells();
  EXPECT_TRUE(randomLetters(fillerLetters()));
  useFreeCells({5, 6});
  fillFreeCells();
  EXPECT_EQ(fillerLetters(), "ab");
}

// Step two: the own subject again with only its hidden words marked, saved that way.
TEST_F(FillingTest, OwnSubjectIsTriedAgainWithOnlyItsHiddenWordsMarked) {
  // Words 1 and 3 come in as used and HI is hidden, which leaves LM, too short for seven cells.
  // The second try frees ABCDEFG, which fills them.
  const int home = addSubject("HOME", {"ABCDEFG", "HI", "JK", "LM"}, {1, 3});
  load(home);
  hideCandidate(2);
  storageState.WordList[2].used = true;
  useFreeCells({1, 2, 3, 4, 5, 6, 7});
  fillFreeCells();
  EXPECT_EQ(messageWords(), (std::vector<std::string>{"ABCDEFG"}));
  EXPECT_EQ(generatorState.PuzzleGrid.messageSubjectDescription, "Words of HOME");
  EXPECT_EQ(usedInFile(home), (std::set<int>{2}));
  // The file was saved before the message word was marked, so ABCDEFG counts as used in memory
  // alone.
  EXPECT_EQ(usedInMemory(), (std::set<int>{1, 2}));
}

TEST_F(FillingTest, ASkippedSaveOfTheOwnSubjectIsFollowedByTheDataLossWarning) {
  load(addSubject("HOME", {"ABCDEFG", "HI", "JK"}));
  // With ABCDEFG hidden, HI and JK fill four cells at most, which forces the second try and its
  // save.
  hideCandidate(1);
  storageState.WordList[1].used = true;
  std::filesystem::remove(dataFile("HOME.RBK"));
  std::filesystem::create_directory(dataFile("HOME.RBK"));  // cannot be replaced
  useFreeCells({1, 2, 3, 4, 5, 6, 7});
  // One key for the failed save and none for the warning, so run comes back false with the warning
  // still on the screen.
  fake.pushKey(platform::character::escape);
  ASSERT_FALSE(run([] { fillFreeCells(); }));  // the warning waits for a key
  EXPECT_NE(fake.screenText().find("PROBABLE LOSS OF DATA !!!"), std::string::npos);
  closeWindow();
}

// Catalogue A, HOME, B, C: after HOME come B, C and A, each from its file and then with every
// word free; two-letter words alone can never fill seven cells.
class FallbackTest : public FillingTest {
 protected:
  // The order of these calls matters, since the catalogue order decides which subject is tried
  // next. A, HOME and C each hold a word of seven letters, but the one in C is marked used in its
  // file.
  void SetUp() override {
    FillingTest::SetUp();
    a = addSubject("A", {"ABCDEFG", "AB"}, {2});
    home = addSubject("HOME", {"HOMEABC", "CD", "EF"});
    b = addSubject("B", {"BA", "BB"}, {1});
    c = addSubject("C", {"CCCCCCC", "CA"}, {1});
  }
  // Loads HOME with its first word hidden, seven cells left free.
  void startFilling() {
    // Loading comes first because the candidate is copied from the word list. CD and EF then
    // remain, four letters for seven cells.
    load(home);
    hideCandidate(1);
    storageState.WordList[1].used = true;
    useFreeCells({1, 2, 3, 4, 5, 6, 7});
  }
  // Leaves the subject one word of two letters.
  void keepTwoLetterWordOnly(int subject) {
    writeDataFile(storageState.SubjectCatalogue[subject].name.str() + ".RBK", "ZZ\r\n0\r\n");
    // The catalogue's count has to match the file, which now lists one word.
    storageState.SubjectCatalogue[subject].wordCount = 1;
  }
  int a = 0, home = 0, b = 0, c = 0;
};

TEST_F(FallbackTest, OtherSubjectsFollowInCatalogueOrderAfterTheOwn) {
  startFilling();
  // B fails both times, since BA and BB make four letters. C fails from its file, where CCCCCCC is
  // used, and succeeds once its words are free; that state is saved before the message word is
  // marked, so its file shows none used.
  fillFreeCells();
  EXPECT_EQ(messageWords(), (std::vector<std::string>{"CCCCCCC"}));
  EXPECT_EQ(generatorState.PuzzleGrid.messageSubjectDescription, "Words of C");
  EXPECT_EQ(fillerLetters(), "ccccccc");
  EXPECT_EQ(usedInFile(b), (std::set<int>{}));  // failed, then saved with every word free
  EXPECT_EQ(usedInFile(c), (std::set<int>{}));
  EXPECT_EQ(usedInFile(a), (std::set<int>{2}));  // never reached
  EXPECT_EQ(usedInFile(home), (std::set<int>{1}));
  // Although C supplied the message, the own subject is the loaded one again at the end, with its
  // hidden word still marked.
  EXPECT_EQ(storageState.loadedSubject, home);
  EXPECT_EQ(usedInMemory(), (std::set<int>{1}));
}

TEST_F(FallbackTest, TheOwnSubjectComesLastWithEveryWordFree) {
  keepTwoLetterWordOnly(a);
  keepTwoLetterWordOnly(c);
  startFilling();
  // B and the shortened A and C cannot fill seven cells, so HOME comes round with HOMEABC free,
  // though that word is also hidden in the puzzle.
  fillFreeCells();
  EXPECT_EQ(messageWords(), (std::vector<std::string>{"HOMEABC"}));
  EXPECT_EQ(generatorState.PuzzleGrid.messageSubjectDescription, "Words of HOME");
  EXPECT_EQ(usedInFile(home), (std::set<int>{}));
  EXPECT_EQ(storageState.loadedSubject, home);
  EXPECT_EQ(usedInMemory(), (std::set<int>{1}));
}

TEST_F(FallbackTest, RandomLettersWhenNoSubjectFits) {
  keepTwoLetterWordOnly(a);
  keepTwoLetterWordOnly(c);
  keepTwoLetterWordOnly(home);
  startFilling();
  fillFreeCells();
  EXPECT_TRUE(randomLetters(fillerLetters()));
  for (int subject : {a, b, c, home}) EXPECT_EQ(usedInFile(subject), (std::set<int>{}));
  EXPECT_EQ(storageState.loadedSubject, home);
}

TEST_F(FallbackTest, ASkippedLoadPassesOverThatSubject) {
  startFilling();
  std::filesystem::remove(dataFile("B.RBK"));
  // The one key answers the prompt for B's missing file, and the empty key queue afterwards shows
  // that the prompt did appear.
  fake.pushKey(platform::character::escape);
  std::optional<FileOutcome> last;
  ASSERT_TRUE(run([&] { last = fillFreeCells(); }));
  EXPECT_EQ(fake.keysLeft(), 0u);
  EXPECT_EQ(generatorState.PuzzleGrid.messageSubjectDescription, "Words of C");
  EXPECT_FALSE(std::filesystem::exists(dataFile("B.RBK")));
  ASSERT_TRUE(last.has_value());
  // Passing over another subject is not reported to the caller as a skipped file; the message from
  // C was still made.
  EXPECT_FALSE(last->fileSkipped);
}

}  // namespace
