/*
 * Checks how words are picked for a puzzle, put in order and given back. Tests fill the global
 * storageState and generatorState by hand, call one or two generator functions and compare the
 * arrays and used flags that result. Word, candidate and hidden word arrays are filled from index
 * 1, so loops over a zero-based vector add one. Draws are scripted, which makes the random choice
 * repeatable, and useGrid comes first where the number of letters needed depends on the cells.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "generator_fixture.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

namespace {

class WordChoiceTest : public GeneratorTest {
 protected:
  // Puts the words straight into WordList; a word in `used` carries the flag.
  void useWords(const std::vector<std::string>& words, const std::set<int>& used = {}) {
    // Slots after the last word are not touched here; loadedWordCount marks where the list ends,
    // so a shorter list may follow a longer one.
    for (std::size_t j = 0; j < words.size(); ++j) {
      storageState.WordList[j + 1].text = words[j];
      storageState.WordList[j + 1].used = used.count(static_cast<int>(j) + 1) > 0;
    }
    storageState.loadedWordCount = static_cast<std::int16_t>(words.size());
  }

  std::vector<std::string> candidateTexts() const {
    std::vector<std::string> texts;
    for (int j = 1; j <= generatorState.candidateCount; ++j)
      texts.push_back(generatorState.candidates[j].text.str());
    return texts;
  }
};

TEST_F(WordChoiceTest, LettersSufficeAtNineteenTenthsOfTheCellsLessTheTarget) {
  useGrid(10, 10);
  // 10 x 10 gives 100 cells, and 19 tenths of that is 190: the bound itself is enough, one letter
  // fewer is not.
  EXPECT_FALSE(lettersSuffice(189));
  EXPECT_TRUE(lettersSuffice(190));
  // The target comes off the letters, not the cells: 190 - 10 = 180.
  generatorState.PuzzleGrid.emptyCellTarget = 10;
  EXPECT_FALSE(lettersSuffice(179));
  EXPECT_TRUE(lettersSuffice(180));
}

// 10 x 10 needs 190 letters; the words of ten letters count only up to the length limit.
TEST_F(WordChoiceTest, CheckEnoughLettersClearsFlagsOnlyWhenTheUsedWordsAreNeeded) {
  struct Case {
    const char* name;
    int eligibleWords, usedWords, limit;
    bool possible, cleared;
  };
  // In letters: 25 words with 5 used leave 200 fresh, above 190. 19 words with 1 used leave 180,
  // and only the used one brings them to 190. 18 words give 180 at best, so clearing flags would
  // gain nothing. With a limit of 9 no word counts at all.
  for (const Case& c : {Case{"fresh words enough", 25, 5, 10, true, false},
                        Case{"only with the used ones", 19, 1, 10, true, true},
                        Case{"not even with them", 18, 0, 10, false, false},
                        Case{"all longer than the limit", 25, 5, 9, false, false}}) {
    SCOPED_TRACE(c.name);
    useGrid(10, 10);
    std::vector<std::string> words(c.eligibleWords, "ABCDEFGHIJ");
    std::set<int> used;
    for (int j = 1; j <= c.usedWords; ++j) used.insert(j);
    words.push_back("ABCDEFGHIJKLMNOPQ");  // never eligible, but its flag rotates with the rest
    // After the push, the size is the long word's own position counted from 1, 26 in the first
    // case.
    used.insert(static_cast<int>(words.size()));
    useWords(words, used);
    storageState.effectiveMaxWordLength = static_cast<std::int16_t>(c.limit);
    EXPECT_EQ(checkEnoughLetters(), c.possible);
    // Clearing is all or nothing: the flag of the overlong word goes too, and a failed check
    // leaves every flag as it was.
    EXPECT_EQ(usedInMemory(), c.cleared ? std::set<int>{} : used);
  }
}

TEST_F(WordChoiceTest, ChooseCandidatesTakesFreshEligibleWordsFromRandomPlaces) {
  useGrid(2, 5);  // 19 letters needed
  // A draw d starts the search at word d + 1, and the search steps forward past words that are
  // used or too long.
  useWords({"ALPHA", "BRAVO", "CHARLIEROMEO", "DELTA", "ECHO", "FOXTROT"}, {1});
  storageState.effectiveMaxWordLength = 7;
  // Word 1 is used: on to 2. Then 6, then 3 is too long: on to 4. Then 5, and 21 letters suffice;
  // every word taken is followed by a draw, the last one too.
  scriptDraws({0, 5, 2, 4, 0});
  chooseCandidates();
  EXPECT_EQ(candidateTexts(), (std::vector<std::string>{"BRAVO", "FOXTROT", "DELTA", "ECHO"}));
  // The candidate remembers its place in WordList, not its place among the candidates: the second
  // one taken is word 6.
  EXPECT_EQ(generatorState.candidates[2].wordIndex, 6);
  EXPECT_FALSE(generatorState.candidates[2].placed);
  // Each draw ranges over all six words, used and overlong ones included; four words taken make
  // five draws.
  EXPECT_EQ(ScriptedDraws::ranges, (std::vector<int>{6, 6, 6, 6, 6}));
  // Words are flagged as they are taken, which keeps a later draw from taking them again; word 1
  // had its flag before.
  EXPECT_EQ(usedInMemory(), (std::set<int>{1, 2, 4, 5, 6}));
}

TEST_F(WordChoiceTest, ChooseCandidatesWrapsAfterTheLastWord) {
  useGrid(1, 5);  // 10 letters needed
  useWords({"ALPHA", "BRAVO", "CHARLIE"}, {3});
  storageState.effectiveMaxWordLength = 19;
  // Both searches start at word 3, which is used, and go on at word 1. The first takes ALPHA; the
  // second finds ALPHA flagged by now and takes BRAVO, which makes 10 letters. The closing 0
  // serves the draw after the last word.
  scriptDraws({2, 2, 0});
  chooseCandidates();
  EXPECT_EQ(candidateTexts(), (std::vector<std::string>{"ALPHA", "BRAVO"}));
}

TEST_F(WordChoiceTest, SortCandidatesPutsLongerThenGreaterWordsFirstAndKeepsTwins) {
  // The last two differ only after their first seven letters.
  const std::vector<std::string> texts = {"ABC",   "ZEBRA", "APPLE",      "LONGEST",
                                          "ZEBRA", "ABD",   "ABCDEFGHIJ", "ABCDEFGHIK"};
  generatorState.candidateCount = 0;
  for (const auto& text : texts) {
    ++generatorState.candidateCount;
    // wordIndex records the place before sorting, the only thing that tells the two ZEBRAs apart
    // afterwards.
    generatorState.candidates[generatorState.candidateCount] = {text, false,
                                                                generatorState.candidateCount};
  }
  sortCandidates();
  EXPECT_EQ(candidateTexts(), (std::vector<std::string>{"ABCDEFGHIK", "ABCDEFGHIJ", "LONGEST",
                                                        "ZEBRA", "ZEBRA", "APPLE", "ABD", "ABC"}));
  // The twins stood at 2 and 5 and must come out in that order.
  EXPECT_EQ(generatorState.candidates[4].wordIndex, 2);
  EXPECT_EQ(generatorState.candidates[5].wordIndex, 5);
}

TEST_F(WordChoiceTest, SortHiddenWordsAscendingAndStable) {
  const std::vector<std::string> texts = {"PEAR",   "APPLE", "ZEBRA",      "APPLE",
                                          "APPLES", "A B",   "ABCDEFGHIK", "ABCDEFGHIJ"};
  for (std::size_t j = 0; j < texts.size(); ++j) {
    // firstCell serves as a tag for the original position, so that the order of the two APPLEs can
    // be checked.
    generatorState.PuzzleGrid.hiddenWords[j + 1] = {texts[j], static_cast<std::int16_t>(j + 1), 0,
                                                    1};
  }
  generatorState.PuzzleGrid.hiddenWordCount = static_cast<std::int16_t>(texts.size());
  sortHiddenWords();
  std::vector<std::string> sorted;
  std::vector<int> firstCells;
  for (int j = 1; j <= generatorState.PuzzleGrid.hiddenWordCount; ++j) {
    sorted.push_back(generatorState.PuzzleGrid.hiddenWords[j].text.str());
    firstCells.push_back(generatorState.PuzzleGrid.hiddenWords[j].firstCell);
  }
  // A blank sorts before letters, so "A B" leads, and a word comes before a longer one that begins
  // with it.
  EXPECT_EQ(sorted, (std::vector<std::string>{"A B", "ABCDEFGHIJ", "ABCDEFGHIK", "APPLE", "APPLE",
                                              "APPLES", "PEAR", "ZEBRA"}));
  EXPECT_EQ(firstCells, (std::vector<int>{6, 8, 7, 2, 4, 5, 1, 3}));
  // The sort must stay within hiddenWordCount: the slot after the eighth word is still empty.
  EXPECT_TRUE(generatorState.PuzzleGrid.hiddenWords[9].text.empty());
}

// Hundreds of words from three letters and a blank: many share their length and first two
// characters, or their first eight, and many are twins. Both sorts agree with a plain stable sort
// and keep the twins in their order.
TEST_F(WordChoiceTest, LongListsSortAsAPlainStableSort) {
  std::vector<std::string> texts;
  // A fixed seed and unsigned arithmetic that wraps give the same list on every run, so a failure
  // can be repeated.
  std::uint32_t state = 7;
  for (int j = 0; j < 400; ++j) {
    state = state * 1103515245u + 12345u;
    std::string text(1 + state % 12, 'A');
    for (char& c : text) {
      state = state * 1103515245u + 12345u;
      // The shift binds tighter than the mask, so two higher bits pick one of the four characters;
      // the lowest bits of such a generator repeat after a few steps.
      c = "AB C"[state >> 16 & 3];
    }
    texts.push_back(text);
  }
  generatorState.candidateCount = 0;
  for (const auto& text : texts) {
    ++generatorState.candidateCount;
    generatorState.candidates[generatorState.candidateCount] = {text, false,
                                                                generatorState.candidateCount};
    generatorState.PuzzleGrid.hiddenWords[generatorState.candidateCount] = {
        text, generatorState.candidateCount, 0, 1};
  }
  generatorState.PuzzleGrid.hiddenWordCount = generatorState.candidateCount;
  // These hold positions in texts, not the words, so the expected order of twins stays visible.
  std::vector<int> byLength(texts.size()), byText(texts.size());
  std::iota(byLength.begin(), byLength.end(), 0);
  std::iota(byText.begin(), byText.end(), 0);
  std::stable_sort(byLength.begin(), byLength.end(), [&](int a, int b) {
    if (texts[a].size() != texts[b].size()) return texts[a].size() > texts[b].size();
    return texts[a] > texts[b];
  });
  std::stable_sort(byText.begin(), byText.end(), [&](int a, int b) { return texts[a] < texts[b]; });
  sortCandidates();
  sortHiddenWords();
  for (std::size_t j = 0; j < texts.size(); ++j) {
    // Positions in texts count from 0 and the tags from 1, hence the + 1 on the expected side.
    EXPECT_EQ(generatorState.candidates[j + 1].wordIndex, byLength[j] + 1) << j;
    EXPECT_EQ(generatorState.PuzzleGrid.hiddenWords[j + 1].firstCell, byText[j] + 1) << j;
  }
}

TEST_F(WordChoiceTest, ReleaseFreesTheUnplacedCandidatesAndSavesThem) {
  const int subject = addSubject("BIRDS", {"CROW", "DUCK", "OWL", "SWAN"}, {1});
  load(subject);
  generatorState.candidates[1] = {"DUCK", true, 2};
  generatorState.candidates[2] = {"SWAN", false, 4};
  generatorState.candidateCount = 2;
  // Set in memory after loading, as if both words had just been chosen. DUCK is placed and keeps
  // its flag; SWAN is not and loses it.
  storageState.WordList[2].used = storageState.WordList[4].used = true;
  EXPECT_FALSE(releaseUnplacedWords().fileSkipped);
  EXPECT_EQ(usedInMemory(), (std::set<int>{1, 2}));
  // The subject began with only word 1 flagged, so finding word 2 here shows that the release
  // wrote the file.
  EXPECT_EQ(usedInFile(subject), (std::set<int>{1, 2}));
}

}  // namespace
