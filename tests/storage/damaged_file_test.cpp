// A file that was read but not understood, or not read at all, is kept as a .BAK beside it before
// the program first replaces it, so that no save destroys what the user may still want.

#include "platform/files/atomic_file.h"
#include "platform/keys/key_codes.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/setup_file.h"
#include "storage/storage_state.h"
#include "storage_test.h"
#include "support/plain_saves.h"
#include "support/write_step_hook.h"

namespace {

using DamagedFileTest = StorageTest;

constexpr const char* damagedCatalogue = "2\r\nBIRDS\r\nBirds\r\ntwelve\r\nTRE";

TEST_F(DamagedFileTest, ADamagedCatalogueIsKeptBeforeTheFirstSave) {
  writeDataFile("RUBNAMEN.QZ", damagedCatalogue);
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  addSubject("NEW", "New subject", 0);
  ASSERT_TRUE(runFileOperation(saveCatalogue));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ.BAK"), damagedCatalogue);
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "1\r\nNEW\r\nNew subject\r\n0\r\n");

  // Only the first replacement keeps a copy: the next save leaves the .BAK alone.
  addSubject("MORE", "More", 0);
  ASSERT_TRUE(runFileOperation(saveCatalogue));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ.BAK"), damagedCatalogue);
}

TEST_F(DamagedFileTest, AFileThatWasReadWellIsReplacedWithoutACopy) {
  writeDataFile("RUBNAMEN.QZ", "0\r\n");
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  ASSERT_TRUE(runFileOperation(saveCatalogue));
  EXPECT_FALSE(std::filesystem::exists(dataFile("RUBNAMEN.QZ.BAK")));
}

TEST_F(DamagedFileTest, AFileRepairedBeforeItIsReadAgainNeedsNoCopy) {
  writeDataFile("RUBNAMEN.QZ", damagedCatalogue);
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  writeDataFile("RUBNAMEN.QZ", "0\r\n");
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  ASSERT_TRUE(runFileOperation(saveCatalogue));
  EXPECT_FALSE(std::filesystem::exists(dataFile("RUBNAMEN.QZ.BAK")));
}

// A file this run never read, such as the word file of a subject missing from the catalogue, may
// hold words the program knows nothing of: a save adds this run's words to them.
TEST_F(DamagedFileTest, AWordFileNeverReadKeepsItsWordsBesideTheNewOnes) {
  addSubject("BIRDS", "Birds", 1);
  writeDataFile("BIRDS.RBK", "EAGLE\r\n0\r\nOWL\r\n0\r\n");
  storageState.WordList[1] = {"WREN", false};
  ASSERT_TRUE(runFileOperation([] { return saveWordFile(1); }));
  EXPECT_EQ(readDataFile("BIRDS.RBK"), "EAGLE\r\n0\r\nOWL\r\n0\r\nWREN\r\n0\r\n");
  EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, 3);
}

// Lines that no save writes back: entries past the 200th and a last entry cut short in a
// catalogue, words past the 500th, lines after the two puzzle numbers.
TEST_F(DamagedFileTest, AFileWithLinesTheSaveWouldDropIsKeptWholeBeforeItIsReplaced) {
  std::string manySubjects = "200\r\n";
  for (int i = 1; i <= 201; ++i) manySubjects += "S" + std::to_string(i) + "\r\nd\r\n0\r\n";
  std::string manyWords;
  for (int i = 1; i <= 501; ++i) manyWords += "W" + std::to_string(i) + "\r\n0\r\n";
  const struct {
    const char* file;
    std::string content;
    FileOutcome (*load)();
    FileOutcome (*save)();
  } cases[] = {
      {"RUBNAMEN.QZ", manySubjects, loadCatalogue, saveCatalogue},
      {"RUBNAMEN.QZ", "1\r\nA\r\nAa\r\n1\r\nB\r\nBb\r\n", loadCatalogue, saveCatalogue},
      {"BIRDS.RBK", manyWords, [] { return loadWordFile(1); }, [] { return saveWordFile(1); }},
      {"PUZZELNR.QZ", "4\r\n5\r\nnotes of the user\r\n", loadPuzzleNumbers, takeScreenPuzzleNumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    resetStorageState();
    addSubject("BIRDS", "Birds", 0);
    std::filesystem::remove(dataFile(std::string(c.file) + ".BAK"));
    writeDataFile(c.file, c.content);
    ASSERT_TRUE(runFileOperation(c.load));
    EXPECT_FALSE(outcome.fileSkipped);
    ASSERT_TRUE(runFileOperation(c.save));
    EXPECT_EQ(readDataFile(std::string(c.file) + ".BAK"), c.content);
    EXPECT_NE(readDataFile(c.file), c.content);
  }
}

TEST_F(DamagedFileTest, DamagedWordAndNumberFilesAreKeptToo) {
  addSubject("BIRDS", "Birds", 2);
  writeDataFile("BIRDS.RBK", "EAGLE\r\nused\r\n");
  writeDataFile("PUZZELNR.QZ", "x\r\n");
  fake.pushKey(platform::character::escape);
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(run([] {
    loadWordFile(1);
    loadPuzzleNumbers();
  }));
  ASSERT_TRUE(run([] {
    saveWordFile(1);
    savePuzzleNumbers();
  }));
  EXPECT_EQ(readDataFile("BIRDS.RBK.BAK"), "EAGLE\r\nused\r\n");
  EXPECT_EQ(readDataFile("PUZZELNR.QZ.BAK"), "x\r\n");
}

TEST_F(DamagedFileTest, ADamagedSettingsFileIsKeptBeforeItIsWritten) {
  writeDataFile("SETUP.QZ", "10\r\n10\r\n");
  ASSERT_TRUE(run(loadSetup));
  ASSERT_TRUE(runFileOperation(saveSetup));
  EXPECT_EQ(readDataFile("SETUP.QZ.BAK"), "10\r\n10\r\n");
  EXPECT_EQ(readDataFile("SETUP.QZ").substr(0, 8), "10\r\n10\r\n");
}

TEST_F(DamagedFileTest, WhenTheCopyCannotBeMadeTheFileIsNotReplaced) {
  writeDataFile("RUBNAMEN.QZ", damagedCatalogue);
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  int writes = 0;
  platform::setWriteStepHook([&writes](platform::WriteStep step) {
    // The first file written is the copy; it cannot be created.
    if (step == platform::WriteStep::createTemporary && ++writes == 1) {
      return platform::IoCondition::diskWriteError;
    }
    return platform::IoCondition::none;
  });
  fake.pushKey(platform::character::escape);
  const bool returned = runFileOperation(saveCatalogue);
  platform::setWriteStepHook(nullptr);
  ASSERT_TRUE(returned);
  EXPECT_TRUE(outcome.fileSkipped);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), damagedCatalogue);
  EXPECT_EQ(dataListing(), "RUBNAMEN.QZ");
}

// A backup is named after the whole file name, so the catalogue and a subject of the same name
// keep theirs apart, and it never replaces a file that is there: it takes the next free number.
TEST_F(DamagedFileTest, BackupsNeverReplaceAFile) {
  writeDataFile("RUBNAMEN.QZ", damagedCatalogue);
  writeDataFile("RUBNAMEN.QZ.BAK", "the user's own\r\n");
  writeDataFile("rubnamen.qz.1.bak", "another of the user's\r\n");
  writeDataFile("RUBNAMEN.RBK.BAK", "the user's word list\r\n");
  writeDataFile("RUBNAMEN.RBK", "NEVER\r\nused\r\n");
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  addSubject("RUBNAMEN", "Names", 1);
  storageState.WordList[1] = {"NEW", false};
  ASSERT_TRUE(run([] {
    saveWordFile(1);
    saveCatalogue();
  }));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ.BAK"), "the user's own\r\n");
  EXPECT_EQ(readDataFile("rubnamen.qz.1.bak"), "another of the user's\r\n");
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ.2.BAK"), damagedCatalogue);
  EXPECT_EQ(readDataFile("RUBNAMEN.RBK.BAK"), "the user's word list\r\n");
  EXPECT_EQ(readDataFile("RUBNAMEN.RBK.1.BAK"), "NEVER\r\nused\r\n");
  EXPECT_EQ(dataListing(),
            "RUBNAMEN.QZ RUBNAMEN.QZ.2.BAK RUBNAMEN.QZ.BAK RUBNAMEN.RBK RUBNAMEN.RBK.1.BAK "
            "RUBNAMEN.RBK.BAK rubnamen.qz.1.bak");
}

}  // namespace
