/*
 * Checks how word files are read, written and merged, working on a fresh storage state with two
 * catalogued subjects. Most tests write raw bytes to a data file, call loadWordFile or
 * saveWordFile through runFileOperation, and compare the global storageState, the outcome kept by
 * the fixture and the bytes on disk. Words sit in WordList from index 1, and a load or save also
 * derives the longest word and the effective maximum from them. Tests of failing files queue a key
 * first, since the error dialog waits for an answer. The last test needs no fixture: it passes
 * plain lists to mergeWordChanges.
 */
#include "storage/word_file.h"

#include <sstream>

#include "platform/keys/key_codes.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/storage_state.h"
#include "storage_test.h"
#include "support/plain_saves.h"

using platform::IoCondition;

namespace {

// Gives each test BIRDS as subject 1, counted at 3 words, and TREES as subject 2, counted at 0.
// Only the catalogue is filled; a test that loads a subject writes its file itself.
class WordFileTest : public StorageTest {
 protected:
  void SetUp() override {
    // The reset has to come first: addSubject counts up from the current subjectCount, and the
    // tests pass 1 and 2 as fixed subject numbers.
    StorageTest::SetUp();
    addSubject("BIRDS", "Birds", 3);
    addSubject("TREES", "Trees", 0);
  }
};

// Two CRLF lines for each word, the text and then its flag, 1 for used. SPARROW is both the only
// used word and the longest, with 7 letters.
constexpr const char* threeBirds = "EAGLE\r\n0\r\nSPARROW\r\n1\r\nOWL\r\n0\r\n";

TEST_F(WordFileTest, ASavedAndReloadedWordFileIsTheSameByteForByte) {
  writeDataFile("BIRDS.RBK", threeBirds);
  ASSERT_TRUE(runFileOperation([] { return loadWordFile(1); }));
  EXPECT_FALSE(outcome.fileSkipped);
  EXPECT_EQ(storageState.loadedSubject, 1);
  EXPECT_EQ(storageState.loadedWordCount, 3);
  EXPECT_EQ(storageState.WordList[1].text, "EAGLE");
  EXPECT_FALSE(storageState.WordList[1].used);
  EXPECT_EQ(storageState.WordList[2].text, "SPARROW");
  EXPECT_TRUE(storageState.WordList[2].used);
  EXPECT_EQ(storageState.longestWord, 7);
  EXPECT_EQ(storageState.effectiveMaxWordLength, 7);

  // With the file gone, the bytes compared below can only come from the save.
  std::filesystem::remove(dataFile("BIRDS.RBK"));
  ASSERT_TRUE(runFileOperation([] { return saveWordFile(1); }));
  EXPECT_EQ(readDataFile("BIRDS.RBK"), threeBirds);
}

TEST_F(WordFileTest, TheLoadedSubjectIsReadAgainOnlyWhenItsFileChanged) {
  writeDataFile("BIRDS.RBK", threeBirds);
  ASSERT_TRUE(runFileOperation([] { return loadWordFile(1); }));
  // These two values exist only in memory, so they show whether the file was read again: a reread
  // would bring back EAGLE and 7. The outcome is preset to a failure to prove that the second load
  // reports success itself, even when it reads nothing.
  storageState.WordList[1].text = "INMEMORY";
  storageState.longestWord = 5;
  outcome = {true, IoCondition::accessDenied};
  ASSERT_TRUE(runFileOperation([] { return loadWordFile(1); }));
  EXPECT_FALSE(outcome.fileSkipped);
  EXPECT_EQ(outcome.ioError, IoCondition::none);
  EXPECT_EQ(storageState.longestWord, 5);
  EXPECT_EQ(storageState.WordList[1].text, "INMEMORY");

  // Another program replaces the file: the next load takes what it holds now.
  writeDataFile("BIRDS.RBK", "CHANGED\r\n1\r\nX\r\n1\r\n");
  ASSERT_TRUE(runFileOperation([] { return loadWordFile(1); }));
  EXPECT_EQ(storageState.WordList[1].text, "CHANGED");
  EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, 2);
  EXPECT_EQ(storageState.longestWord, 7);
}

// BIRDS is loaded first so that the slots hold words which the empty list must clear. The longest
// word of an empty list is 1, not 0, and the effective maximum follows it.
TEST_F(WordFileTest, AnEmptySubjectLoadsAsAnEmptyList) {
  writeDataFile("BIRDS.RBK", threeBirds);
  ASSERT_TRUE(runFileOperation([] { return loadWordFile(1); }));
  writeDataFile("TREES.RBK", "");
  ASSERT_TRUE(runFileOperation([] { return loadWordFile(2); }));
  EXPECT_EQ(storageState.loadedSubject, 2);
  EXPECT_EQ(storageState.loadedWordCount, 0);
  EXPECT_EQ(storageState.longestWord, 1);
  EXPECT_EQ(storageState.effectiveMaxWordLength, 1);
  // Slots past the words lose their text but keep their flags.
  EXPECT_EQ(storageState.WordList[1].text, "");
  EXPECT_EQ(storageState.WordList[2].text, "");
  EXPECT_TRUE(storageState.WordList[2].used);
}

// The setting is 12 throughout. With a word of 15 letters the setting wins, min(12, 15) = 12; with
// one of 9 the word wins, min(12, 9) = 9.
TEST_F(WordFileTest, TheEffectiveMaximumIsTheSmallerOfSettingAndLongestWord) {
  settings.maxWordLength = 12;
  storageState.SubjectCatalogue[1].wordCount = 1;
  writeDataFile("BIRDS.RBK", "LAMMERGEIERBIRD\r\n0\r\n");  // 15 letters
  ASSERT_TRUE(runFileOperation([] { return loadWordFile(1); }));
  EXPECT_EQ(storageState.longestWord, 15);
  EXPECT_EQ(storageState.effectiveMaxWordLength, 12);

  storageState.SubjectCatalogue[2].wordCount = 1;
  writeDataFile("TREES.RBK", "BUTTERNUT\r\n0\r\n");  // 9 letters
  ASSERT_TRUE(runFileOperation([] { return loadWordFile(2); }));
  EXPECT_EQ(storageState.longestWord, 9);
  EXPECT_EQ(storageState.effectiveMaxWordLength, 9);
}

// The first word has 23 letters and keeps its first 19, A to S. The longest word is measured after
// the cut, so it is 19 and not 23.
TEST_F(WordFileTest, LongWordsAreCut) {
  storageState.SubjectCatalogue[1].wordCount = 2;
  writeDataFile("BIRDS.RBK", "ABCDEFGHIJKLMNOPQRSTUVW\r\n0\r\nB\r\n0\r\n");
  ASSERT_TRUE(runFileOperation([] { return loadWordFile(1); }));
  EXPECT_EQ(storageState.WordList[1].text, "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(storageState.WordList[3].text, "");
  EXPECT_EQ(storageState.longestWord, 19);
}

// The count in the catalogue before the load, the bytes of the file, and the words expected from
// it. The vector starts at 0 and WordList at 1, so words[j - 1] belongs to slot j.
struct TruthCase {
  const char* description;
  std::int16_t catalogueCount;
  std::string content;
  std::vector<WordEntry> words;
};

// The word file, not the catalogue, says how many words a subject has: a file that a skipped or
// interrupted catalogue save left longer or shorter than its count loads whole, without a dialog,
// and the count follows it into the catalogue.
TEST_F(WordFileTest, TheFileSaysHowManyWordsThereAre) {
  const TruthCase cases[] = {
      {"more words than counted",
       1,
       "EAGLE\r\n0\r\nOWL\r\n1\r\nWREN\r\n0\r\n",
       {{"EAGLE", false}, {"OWL", true}, {"WREN", false}}},
      {"fewer words than counted", 5, "EAGLE\r\n1\r\n", {{"EAGLE", true}}},
      {"an empty file", 3, "", {}},
      {"a last word without its flag",
       1,
       "EAGLE\r\n1\r\nOWL\r\n",
       {{"EAGLE", true}, {"OWL", false}}},
      {"blank lines at the end are no words",
       0,
       "EAGLE\r\n0\r\n\r\n  \r\n\r\n",
       {{"EAGLE", false}}},
      {"blank lines before a flag are passed over",
       2,
       "EAGLE\r\n\r\n \r\n1\r\nOWL\r\n\r\n0\r\n",
       {{"EAGLE", true}, {"OWL", false}}},
  };
  for (const TruthCase& c : cases) {
    SCOPED_TRACE(c.description);
    // Every case loads subject 1, so it is marked as not loaded to keep a case from being answered
    // out of memory.
    storageState.loadedSubject = 0;
    // No case has more than three words, so slot 4 lies past the list each time and this leftover
    // text must go.
    storageState.WordList[4] = {"OLD", true};
    storageState.SubjectCatalogue[1].wordCount = c.catalogueCount;
    writeDataFile("BIRDS.RBK", c.content);
    ASSERT_TRUE(runFileOperation([] { return loadWordFile(1); }));
    EXPECT_FALSE(outcome.fileSkipped);
    EXPECT_FALSE(screenShows("ERROR WHILE READING"));
    const auto count = static_cast<std::int16_t>(c.words.size());
    EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, count);
    EXPECT_EQ(storageState.loadedWordCount, count);
    for (int j = 1; j <= count; ++j) {
      EXPECT_EQ(storageState.WordList[j].text, c.words[j - 1].text) << "word " << j;
      EXPECT_EQ(storageState.WordList[j].used, c.words[j - 1].used) << "word " << j;
    }
    if (count < 4) {
      EXPECT_EQ(storageState.WordList[4].text, "");
    }
  }
  // The last case leaves BIRDS with two words. The catalogue file holds the number of subjects,
  // then name, description and word count for each.
  ASSERT_TRUE(runFileOperation(saveCatalogue));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "2\r\nBIRDS\r\nBirds\r\n2\r\nTREES\r\nTrees\r\n0\r\n");
}

// The words past the 500th are not taken, but not lost either: the file is kept whole before
// it is first replaced.
TEST_F(WordFileTest, AtMostFiveHundredWordsAreReadAndTheWholeFileIsKept) {
  std::string content;
  for (int j = 1; j <= 502; ++j) content += "W" + std::to_string(j) + "\r\n0\r\n";
  writeDataFile("BIRDS.RBK", content);
  ASSERT_TRUE(runFileOperation([] { return loadWordFile(1); }));
  EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, 500);
  EXPECT_EQ(storageState.WordList[500].text, "W500");
  ASSERT_TRUE(runFileOperation([] { return saveWordFile(1); }));
  EXPECT_EQ(readDataFile("BIRDS.RBK.BAK"), content);
  // None of W1 to W500 contains W501, so finding no match means that the word itself was left out.
  EXPECT_EQ(readDataFile("BIRDS.RBK").find("W501"), std::string::npos);
}

// Any whole number but 0 means used, and blanks around it do not matter. The save writes such
// flags back as a plain 1, so 2 and -1 do not survive a load and save.
TEST_F(WordFileTest, AStoredFlagOtherThanZeroOrOneCountsAsUsed) {
  storageState.SubjectCatalogue[1].wordCount = 4;
  writeDataFile("BIRDS.RBK", "A\r\n2\r\nB\r\n-1\r\nC\r\n 1 \r\nD\r\n0\r\n");
  ASSERT_TRUE(runFileOperation([] { return loadWordFile(1); }));
  EXPECT_TRUE(storageState.WordList[1].used);
  EXPECT_TRUE(storageState.WordList[2].used);
  EXPECT_TRUE(storageState.WordList[3].used);
  EXPECT_FALSE(storageState.WordList[4].used);
  ASSERT_TRUE(runFileOperation([] { return saveWordFile(1); }));
  EXPECT_EQ(readDataFile("BIRDS.RBK"), "A\r\n1\r\nB\r\n1\r\nC\r\n1\r\nD\r\n0\r\n");
}

// Nothing is loaded here: the three slots are filled by hand to match the count of 3 from the
// fixture. The setting of 19 is high enough for KINGFISHER, with 10 letters, to decide the
// effective maximum.
TEST_F(WordFileTest, SavingWorksOutTheLongestWordButKeepsTheLoadedSubject) {
  settings.maxWordLength = 19;
  storageState.loadedSubject = 0;
  storageState.WordList[1] = {"HERON", true};
  storageState.WordList[2] = {"KINGFISHER", false};
  storageState.WordList[3] = {"TIT", false};
  ASSERT_TRUE(runFileOperation([] { return saveWordFile(1); }));
  EXPECT_EQ(readDataFile("BIRDS.RBK"), "HERON\r\n1\r\nKINGFISHER\r\n0\r\nTIT\r\n0\r\n");
  EXPECT_EQ(storageState.longestWord, 10);
  EXPECT_EQ(storageState.effectiveMaxWordLength, 10);
  EXPECT_EQ(storageState.loadedSubject, 0);
}

// A word file that cannot be read for its words leaves the list and the loaded subject alone.
TEST_F(WordFileTest, AnUnreadableWordFileChangesNothing) {
  // Each case breaks a flag in its own way: a word in its place, a blank line, and a digit
  // followed by a letter. In the second the blank line is passed over, so SPARROW is taken for the
  // flag of EAGLE.
  const char* cases[] = {
      "EAGLE\r\nused\r\nSPARROW\r\n1\r\nOWL\r\n0\r\n",
      "EAGLE\r\n\r\nSPARROW\r\n1\r\nOWL\r\n0\r\n",
      "EAGLE\r\n0\r\nSPARROW\r\n1x\r\nOWL\r\n0\r\n",
  };
  for (const char* content : cases) {
    SCOPED_TRACE(std::string("content \"") + content + "\"");
    // Values that a successful load of BIRDS would replace, so a partly applied load would show.
    storageState.WordList[1] = {"KEPT", true};
    storageState.loadedSubject = 2;
    storageState.loadedWordCount = 0;
    storageState.longestWord = 4;
    writeDataFile("BIRDS.RBK", content);
    // Enter does not get past the error: the run ends unfinished with the message still on the
    // screen. Escape, below, skips the file, and only then does the load return an outcome to
    // check.
    fake.pushKey(platform::character::enter);
    EXPECT_FALSE(runFileOperation([] { return loadWordFile(1); }));
    EXPECT_TRUE(screenShows("Wrong file-format."));
    // The unfinished run left its dialog open, so it is closed before the next attempt.
    closeAllWindows();
    fake.pushKey(platform::character::escape);
    ASSERT_TRUE(runFileOperation([] { return loadWordFile(1); }));
    EXPECT_TRUE(outcome.fileSkipped);
    EXPECT_EQ(outcome.ioError, IoCondition::invalidNumericFormat);
    EXPECT_EQ(storageState.WordList[1].text, "KEPT");
    EXPECT_EQ(storageState.loadedSubject, 2);
    EXPECT_EQ(storageState.longestWord, 4);
  }
}

// TREES has no file here. After the skip the loaded subject must still be 1, because the list
// still holds the words of BIRDS.
TEST_F(WordFileTest, AMissingWordFileSkippedLeavesThePreviousList) {
  writeDataFile("BIRDS.RBK", threeBirds);
  ASSERT_TRUE(runFileOperation([] { return loadWordFile(1); }));
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(runFileOperation([] { return loadWordFile(2); }));
  EXPECT_TRUE(outcome.fileSkipped);
  EXPECT_EQ(storageState.loadedSubject, 1);
  EXPECT_EQ(storageState.loadedWordCount, 3);
  EXPECT_EQ(storageState.WordList[1].text, "EAGLE");
}

// Checks the first slot and slot 500, the last a load fills. Unlike a load of a shorter list,
// clearing resets the flags as well as the texts.
TEST_F(WordFileTest, ClearWordListEmptiesEverySlot) {
  storageState.WordList[1] = {"A", true};
  storageState.WordList[500] = {"B", true};
  clearWordList();
  EXPECT_EQ(storageState.WordList[1].text, "");
  EXPECT_FALSE(storageState.WordList[1].used);
  EXPECT_EQ(storageState.WordList[500].text, "");
  EXPECT_FALSE(storageState.WordList[500].used);
}

}  // namespace

namespace {

// Builds a word list from a short notation. An empty string gives an empty list, which the merge
// cases use for a new subject and for an emptied file.
std::vector<WordEntry> entries(const std::string& words) {
  // "APPLE PEAR* KIWI": a star marks a used word.
  std::vector<WordEntry> list;
  std::istringstream in(words);
  for (std::string word; in >> word;) {
    const bool used = word.back() == '*';
    if (used) word.pop_back();
    list.push_back({word, used});
  }
  return list;
}

// What this run changed since it read the file (since -> mine) goes into the file as it is now.
TEST(WordMerge, ThisRunsChangesGoIntoTheFileAsItIsNow) {
  // Only a difference between since and mine counts as a change made here. In the fifth case APPLE
  // was freed here, so it loses its star on disk; PEAR was not touched here, so it keeps the star
  // set there, and FIG, added there, stays. In the last case APPLE is unchanged here and gone from
  // the disk, so it stays out, while the new ZEBRA goes in. The merged words are in alphabetical
  // order.
  const struct {
    const char* since;
    const char* mine;
    const char* onDisk;
    const char* merged;
  } cases[] = {
      {"APPLE PEAR", "APPLE BANANA PEAR", "APPLE KIWI PEAR", "APPLE BANANA KIWI PEAR"},
      {"APPLE PEAR", "APPLE", "APPLE KIWI PEAR", "APPLE KIWI"},  // deleted here
      {"APPLE PEAR", "APPLE PEAR", "APPLE", "APPLE"},            // deleted there
      {"APPLE PEAR", "APPLE* PEAR", "APPLE KIWI PEAR", "APPLE* KIWI PEAR"},
      {"APPLE* PEAR", "APPLE PEAR", "APPLE* PEAR* FIG", "APPLE PEAR* FIG"},  // flags of both
      {"", "OWL", "EAGLE", "EAGLE OWL"},                 // a new subject joins one of its name
      {"APPLE", "APPLE FIG", "APPLE FIG", "APPLE FIG"},  // added by both
      {"APPLE", "APPLE ZEBRA", "", "ZEBRA"},             // the other deleted APPLE and kept nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.since) + " / " + c.mine + " / " + c.onDisk);
    // A fresh list for each case, so the check that it stays empty speaks for that merge alone.
    std::vector<WordEntry> setAside;
    EXPECT_EQ(mergeWordChanges(entries(c.since), entries(c.mine), entries(c.onDisk), setAside),
              entries(c.merged));
    EXPECT_TRUE(setAside.empty());
  }
}

}  // namespace
