#include "storage/used_flag_notes.h"

#include <sstream>
#include <string>
#include <vector>

#include "storage/loaded_words.h"
#include "storage/storage_state.h"
#include "storage_test.h"

namespace {

class UsedFlagNotesTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    addSubject("FRUIT", "Fruit", 0);
  }

  // The steps of a run and of another one between them: "load", "mark APPLE* FIG" (flags of
  // the words named, a star for used), "save", "restart" (the notes begin afresh) or "other
  // WORDS" (another run leaves the word file so).
  void take(const std::string& step) {
    std::istringstream words(step);
    std::string verb;
    words >> verb;
    const std::string rest = step.substr(verb.size());
    if (verb == "load") {
      ASSERT_FALSE(loadWordFile(1).fileSkipped);
    }
    if (verb == "save") {
      ASSERT_FALSE(saveWordFile(1).fileSkipped);
    }
    if (verb == "restart") startNotingUsedFlags();
    if (verb == "other") writeDataFile("FRUIT.RBK", wordFile(rest));
    if (verb == "mark") mark(rest);
  }

  static void mark(const std::string& flags) {
    std::istringstream words(flags);
    for (std::string word; words >> word;) {
      const bool used = word.back() == '*';
      if (used) word.pop_back();
      for (int i = 1; i <= storageState.SubjectCatalogue[1].wordCount; ++i) {
        if (storageState.WordList[i].text == word) markWordUsed(i, used);
      }
    }
  }

  // "APPLE* FIG" as a word file holds it.
  static std::string wordFile(const std::string& words) {
    std::istringstream list(words);
    std::string file;
    for (std::string word; list >> word;) {
      const bool used = word.back() == '*';
      if (used) word.pop_back();
      file += word + "\r\n" + (used ? "1" : "0") + "\r\n";
    }
    return file;
  }
};

// Each flag this run changed goes back to what the file had before this run changed it; what
// another run did in between stays.
TEST_F(UsedFlagNotesTest, TheFlagsThisRunChangedGoBackAndAnotherRunsChangesStay) {
  const struct {
    const char* what;
    const char* before;
    std::vector<std::string> steps;
    const char* after;
  } cases[] = {
      {"marked and freed, nobody else",
       "APPLE FIG* KIWI PEAR",
       {"load", "mark APPLE* FIG KIWI*", "save"},
       "APPLE FIG* KIWI PEAR"},
      {"one word changed by two saves",
       "APPLE FIG",
       {"load", "mark APPLE*", "save", "mark APPLE FIG*", "save"},
       "APPLE FIG"},
      {"a flag only in memory stays out of the file",
       "APPLE FIG",
       {"load", "mark APPLE*", "save", "mark FIG*"},
       "APPLE FIG"},
      {"the word freed here is marked there",
       "APPLE FIG* KIWI",
       {"load", "mark APPLE* FIG", "save", "other APPLE* FIG* KIWI*"},
       "APPLE FIG* KIWI*"},
      {"the word marked here is freed there and marked here again",
       "APPLE FIG",
       {"load", "mark APPLE*", "save", "other APPLE FIG", "load", "mark APPLE* FIG*", "save"},
       "APPLE FIG"},
      {"marked there before this run's save",
       "APPLE FIG",
       {"load", "other APPLE* FIG", "mark APPLE*", "save"},
       "APPLE* FIG"},
      {"a flag changed twice there, never here",
       "APPLE FIG",
       {"load", "other APPLE* FIG", "mark FIG*", "save", "other APPLE FIG*"},
       "APPLE FIG"},
      {"deleted, renamed and added there",
       "APPLE FIG KIWI",
       {"load", "mark APPLE* FIG* KIWI*", "save", "other FIGS* KIWI* LIME* PEAR"},
       "FIGS* KIWI LIME* PEAR"},
      {"the words of a printout delivered stay",
       "APPLE FIG KIWI",
       {"load", "mark APPLE*", "save", "restart", "mark FIG*", "save"},
       "APPLE* FIG KIWI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resetStorageState();
    addSubject("FRUIT", "Fruit", 0);
    writeDataFile("FRUIT.RBK", wordFile(c.before));
    startNotingUsedFlags();
    for (const std::string& step : c.steps) take(step);
    EXPECT_TRUE(giveUsedFlagsBack());
    EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFile(c.after));
    EXPECT_EQ(storageState.dataLock.depth, 0);
  }
}

// Words hidden from another subject (a message of its words) come back in its own file, even
// where two subjects share a word; a subject that another run took out of the catalogue keeps its
// file as it is.
TEST_F(UsedFlagNotesTest, EachSubjectGetsItsOwnWordsBackWhileTheCatalogueHoldsIt) {
  addSubject("HERBS", "Herbs", 0);
  addSubject("TREES", "Trees", 0);
  writeDataFile("FRUIT.RBK", wordFile("APPLE FIG"));
  writeDataFile("HERBS.RBK", wordFile("BASIL MINT"));
  writeDataFile("TREES.RBK", wordFile("APPLE* OAK"));
  startNotingUsedFlags();
  for (const char* step : {"load", "mark APPLE*", "save"}) take(step);
  for (const std::int16_t subject : {2, 3}) {
    ASSERT_FALSE(loadWordFile(subject).fileSkipped);
    markWordUsed(2, true);
    ASSERT_FALSE(saveWordFile(subject).fileSkipped);
  }
  writeDataFile("RUBNAMEN.QZ", "2\r\nFRUIT\r\nFruit\r\n2\r\nTREES\r\nTrees\r\n2\r\n");

  EXPECT_TRUE(giveUsedFlagsBack());
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFile("APPLE FIG"));
  EXPECT_EQ(readDataFile("TREES.RBK"), wordFile("APPLE* OAK"));
  EXPECT_EQ(readDataFile("HERBS.RBK"), wordFile("BASIL MINT*"));
}

// The menus note nothing: their saves leave no flags to give back.
TEST_F(UsedFlagNotesTest, SavesNoteNothingUntilARunAsks) {
  writeDataFile("FRUIT.RBK", wordFile("APPLE FIG"));
  for (const char* step : {"load", "mark APPLE*", "save"}) take(step);
  EXPECT_TRUE(storageState.usedFlagNotes.flags.empty());
  EXPECT_TRUE(giveUsedFlagsBack());
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFile("APPLE* FIG"));
}

}  // namespace
