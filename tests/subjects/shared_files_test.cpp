// Another run, or another program, changes the files after this run read them: the saves of the
// word list editor and of the subject maintenance apply this run's own change to the files as
// they are then, and lose nothing of the other's.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/fake_files.h"
#include "platform/files/data_files.h"
#include "storage/catalogue.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "subjects/maintenance.h"
#include "subjects/word_editor.h"
#include "subjects_fixture.h"

namespace {

using Words = std::vector<std::string>;

class SharedFilesTest : public SubjectsTest {
 protected:
  void SetUp() override {
    SubjectsTest::SetUp();
    addToCatalogue("FRUIT", "FRUIT", {"APPLE", "MANGO", "PEAR"});
    loadWordFile(1);
  }
  // What another run leaves as the catalogue file: the subjects with their descriptions.
  void otherRunsCatalogue(const std::vector<std::pair<std::string, std::string>>& subjects) {
    std::string content = std::to_string(subjects.size()) + "\r\n";
    for (const auto& [name, description] : subjects) {
      content += name + "\r\n" + description + "\r\n0\r\n";
    }
    writeDataFile("RUBNAMEN.QZ", content);
  }
  bool act(const std::string& keys, void (*operation)()) {
    typeSlowly(keys);
    return run(operation);
  }
  static void editFruit() { editWords(WordEditMode::addWords, 1); }
  // Another run's catalogue of 200 subjects; its content.
  std::string otherRunFillsTheCatalogue() {
    std::string full = "200\r\n";
    for (int i = 1; i <= 200; ++i) full += "S" + std::to_string(100 + i) + "\r\nd\r\n0\r\n";
    writeDataFile("RUBNAMEN.QZ", full);
    return full;
  }
  bool screenShows(const std::string& text) const {
    return fake.screenText().find(text) != std::string::npos;
  }
};

TEST_F(SharedFilesTest, WhatAnotherProgramChangedSurvivesTheEditorsSave) {
  writeWordFile("FRUIT", {"APPLE", "KIWI", "PEAR"});  // MANGO deleted, KIWI added
  otherRunsCatalogue({{"FRUIT", "FRUIT"}, {"TREES", "TREES"}});
  EXPECT_TRUE(act("BANANA\r-PEAR\r\r", editFruit));
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFileContent({"APPLE", "BANANA", "KIWI"}));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "2\r\nFRUIT\r\nFRUIT\r\n3\r\nTREES\r\nTREES\r\n0\r\n");
  EXPECT_EQ(listedWords(storageState.loadedSubject), (Words{"APPLE", "BANANA", "KIWI"}));
}

// The edit is saved into a subject that another run deleted meanwhile: it comes back with the
// words this run shows.
TEST_F(SharedFilesTest, ASubjectDeletedMeanwhileComesBackWithTheWordsShown) {
  std::filesystem::remove(dataFile("FRUIT.RBK"));
  otherRunsCatalogue({{"TREES", "TREES"}});
  EXPECT_TRUE(act("BANANA\r\r", editFruit));
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFileContent({"APPLE", "BANANA", "MANGO", "PEAR"}));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "2\r\nFRUIT\r\nFRUIT\r\n4\r\nTREES\r\nTREES\r\n0\r\n");
}

// A name another run took meanwhile: the same description joins that subject, another takes the
// next numbered name.
TEST_F(SharedFilesTest, ANewSubjectWhoseNameWasTakenMeanwhileJoinsItOrIsNumbered) {
  const struct {
    const char* othersDescription;
    const char* catalogue;
    const char* ourFile;
    Words ourWords;
  } cases[] = {
      {"BIRDS",
       "2\r\nBIRDS\r\nBIRDS\r\n2\r\nFRUIT\r\nFRUIT\r\n0\r\n",
       "BIRDS.RBK",
       {"EAGLE", "OWL"}},
      {"SEA BIRDS",
       "3\r\nBIRDS\r\nSEA BIRDS\r\n0\r\nBIRDS$01\r\nBIRDS\r\n1\r\nFRUIT\r\nFRUIT\r\n0\r\n",
       "BIRDS$01.RBK",
       {"OWL"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.othersDescription);
    restart();
    addToCatalogue("FRUIT", "FRUIT", {"APPLE", "MANGO", "PEAR"});
    otherRunsCatalogue({{"BIRDS", c.othersDescription}, {"FRUIT", "FRUIT"}});
    writeWordFile("BIRDS", {"EAGLE"});
    EXPECT_TRUE(act("BIRDS\r\rOWL\r\r", addSubject));
    EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), c.catalogue);
    EXPECT_EQ(readDataFile(c.ourFile), wordFileContent(c.ourWords));
  }
}

// Words that no longer fit after the merge are kept whole in a backup, and the user is told.
TEST_F(SharedFilesTest, NewWordsPastTheFiveHundredthGoToABackup) {
  Words full = {"APPLE", "MANGO", "PEAR"};
  for (int i = 0; i < 496; ++i) full.push_back("X" + std::to_string(1000 + i));
  writeWordFile("FRUIT", full);
  typeSlowly("BANANA\rCHERRY\r\r");
  EXPECT_FALSE(run(editFruit));  // the data-loss warning waits
  EXPECT_TRUE(screenShows("PROBABLE LOSS OF DATA !!!"));
  EXPECT_EQ(readDataFile("FRUIT.RBK.BAK"), wordFileContent({"CHERRY"}));
  EXPECT_NE(readDataFile("FRUIT.RBK").find("BANANA\r\n"), std::string::npos);
  EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, 500);
}

// A rename moves the words as they are on disk, and a name another run took meanwhile gives way
// to the next numbered one.
TEST_F(SharedFilesTest, ARenameMovesTheWordsOnDiskToAFreeName) {
  platform::FakeFiles files;
  files.beforeNextLock = [this] {
    writeWordFile("FRUIT", {"APPLE", "KIWI"});
    otherRunsCatalogue({{"FRUIT", "FRUIT"}, {"SWEET", "SWEETS"}});
    writeWordFile("SWEET", {"TOFFEE"});
  };
  platform::installFiles(files);
  const bool ended = act("AYSWEET\r\x18SWEET\r", changeSubject);
  platform::installHostFiles();
  EXPECT_TRUE(ended);
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "2\r\nSWEET\r\nSWEETS\r\n0\r\nSWEET$01\r\nSWEET\r\n2\r\n");
  EXPECT_EQ(readDataFile("SWEET$01.RBK"), wordFileContent({"APPLE", "KIWI"}));
  EXPECT_EQ(readDataFile("SWEET.RBK"), wordFileContent({"TOFFEE"}));
  EXPECT_FALSE(std::filesystem::exists(dataFile("FRUIT.RBK")));
}

TEST_F(SharedFilesTest, ADeleteKeepsWhatAnotherRunAddedMeanwhile) {
  otherRunsCatalogue({{"FRUIT", "FRUIT"}, {"TREES", "TREES"}});
  EXPECT_TRUE(act("AY", deleteSubject));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "1\r\nTREES\r\nTREES\r\n0\r\n");
  EXPECT_FALSE(std::filesystem::exists(dataFile("FRUIT.RBK")));
}

// Another run filled the catalogue meanwhile: the new subject is kept in backups, its entry and
// its words, and the user is told.
TEST_F(SharedFilesTest, ANewSubjectThatNoLongerFitsGoesToBackups) {
  const std::string full = otherRunFillsTheCatalogue();
  typeSlowly("BIRDS\r\rOWL\r\r");
  EXPECT_FALSE(run(addSubject));  // the data-loss warning waits
  EXPECT_TRUE(screenShows("PROBABLE LOSS OF DATA !!!"));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), full);
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ.BAK"), "1\r\nBIRDS\r\nBIRDS\r\n1\r\n");
  EXPECT_EQ(readDataFile("BIRDS.RBK.BAK"), wordFileContent({"OWL"}));
  EXPECT_FALSE(std::filesystem::exists(dataFile("BIRDS.RBK")));
}

// One of another alphabet keeps its alphabet in a backup too.
TEST_F(SharedFilesTest, ANewSubjectOfAnotherAlphabetThatNoLongerFitsKeepsItsAlphabetInABackup) {
  const std::string full = otherRunFillsTheCatalogue();
  typeSlowly(
      U"\x01Uптицы\r\x18"
      U"BIRDS\rсова\r\r");
  EXPECT_FALSE(run(addSubject));  // the data-loss warning waits
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), full);
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ.BAK"), "1\r\nBIRDS\r\nПТИЦЫ\r\n1\r\n");
  EXPECT_EQ(readDataFile("BIRDS.RBK.BAK"), "СОВА\r\n0\r\n");
  EXPECT_EQ(readDataFile("RUBNAMEN.ABC.BAK"), "BIRDS\r\nru\r\n");
  EXPECT_FALSE(std::filesystem::exists(dataFile("RUBNAMEN.ABC")));
}

// The first write of the named file fails; while the disk error dialog waits another run saves
// the word file with one more word, and ENTER repeats the save, which merges that word too.
class FirstWriteFails final : public platform::HostFiles {
 public:
  FirstWriteFails(std::string file, std::function<void()> otherRunSaves)
      : file_(std::move(file)), otherRunSaves_(std::move(otherRunSaves)) {}
  platform::IoCondition writeTextLines(std::string_view dosName,
                                       const std::vector<std::string>& lines) override {
    if (failed_ || !dosName.ends_with(file_))
      return platform::HostFiles::writeTextLines(dosName, lines);
    failed_ = true;
    otherRunSaves_();
    return platform::IoCondition::diskWriteError;
  }

 private:
  std::string file_;
  std::function<void()> otherRunSaves_;
  bool failed_ = false;
};

// The catalogue then gets the count of the file as that repeat merged it.
TEST_F(SharedFilesTest, AfterARepeatedSaveTheCatalogueCountsTheMergedWords) {
  FirstWriteFails files("FRUIT.RBK", [this] {
    writeWordFile("FRUIT", {"APPLE", "KIWI", "MANGO", "PEAR"});
  });
  platform::installFiles(files);
  const bool ended = act("BANANA\r\r\r", editFruit);
  platform::installHostFiles();
  EXPECT_TRUE(ended);
  EXPECT_EQ(readDataFile("FRUIT.RBK"),
            wordFileContent({"APPLE", "BANANA", "KIWI", "MANGO", "PEAR"}));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "1\r\nFRUIT\r\nFRUIT\r\n5\r\n");
  EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, 5);
}

// The repeat comes after another run added KIWI to the word file and listed its new count; the
// save that failed is the word file's for a changed description, the catalogue's for an edit.
TEST_F(SharedFilesTest, AfterARepeatTheCatalogueCountsTheWordsTheFileHolds) {
  const struct {
    const char* failingFile;
    const char* keys;
    void (*operation)();
    const char* catalogue;
  } cases[] = {
      {"FRUIT.RBK",
       "AYSWEET FRUIT\r\x18"
       "FRUIT\r\r",
       changeSubject, "1\r\nFRUIT\r\nSWEET FRUIT\r\n5\r\n"},
      {"RUBNAMEN.QZ", "BANANA\r\r\r", editFruit, "1\r\nFRUIT\r\nFRUIT\r\n5\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failingFile);
    restart();
    FirstWriteFails files(c.failingFile, [this] {
      writeWordFile("FRUIT", {"APPLE", "BANANA", "KIWI", "MANGO", "PEAR"});
      writeDataFile("RUBNAMEN.QZ", "1\r\nFRUIT\r\nFRUIT\r\n5\r\n");
    });
    platform::installFiles(files);
    const bool ended = act(c.keys, c.operation);
    platform::installHostFiles();
    EXPECT_TRUE(ended);
    EXPECT_EQ(readDataFile("FRUIT.RBK"),
              wordFileContent({"APPLE", "BANANA", "KIWI", "MANGO", "PEAR"}));
    EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), c.catalogue);
    EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, 5);
  }
}

// A rename whose new word file fails to be written once: while the dialog waits another run adds
// KIWI to the old file, and the repeat moves the words the old file holds then.
TEST_F(SharedFilesTest, ARepeatedRenameMovesTheWordsTheOldFileHoldsThen) {
  FirstWriteFails files("SWEET.RBK", [this] {
    writeWordFile("FRUIT", {"APPLE", "KIWI", "MANGO", "PEAR"});
    writeDataFile("RUBNAMEN.QZ", "1\r\nFRUIT\r\nFRUIT\r\n4\r\n");
  });
  platform::installFiles(files);
  const bool ended = act("AYSWEET\r\x18SWEET\r\r", changeSubject);
  platform::installHostFiles();
  EXPECT_TRUE(ended);
  EXPECT_EQ(readDataFile("SWEET.RBK"), wordFileContent({"APPLE", "KIWI", "MANGO", "PEAR"}));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "1\r\nSWEET\r\nSWEET\r\n4\r\n");
  EXPECT_FALSE(std::filesystem::exists(dataFile("FRUIT.RBK")));
}

}  // namespace
