/*
 * Exercises loading and saving the subject catalogue, from the text in the data file to the
 * entries in storageState and back. Subjects are numbered from 1, and entry 0 carries their count
 * in its wordCount. Each operation goes through runFileOperation, which leaves its result in
 * outcome and returns false when the operation is still waiting at a dialog. Keys for a dialog
 * must therefore be pushed before the call that will consume them, and a dialog left waiting is
 * closed before the next operation starts.
 */
#include "storage/catalogue.h"

#include "platform/keys/key_codes.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/storage_state.h"
#include "storage_test.h"
#include "support/plain_saves.h"

using platform::IoCondition;

namespace {

using CatalogueTest = StorageTest;

// The layout is a count line, then name, description and word count for each subject. This text is
// also compared with a save's output, so its CR LF endings and its lack of extra blanks matter.
constexpr const char* twoSubjects =
    "2\r\nBIRDS\r\nBirds of Europe\r\n12\r\nTREES\r\nTrees and shrubs\r\n0\r\n";

TEST_F(CatalogueTest, ASavedAndReloadedCatalogueIsTheSameByteForByte) {
  writeDataFile("RUBNAMEN.QZ", twoSubjects);
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  EXPECT_FALSE(outcome.fileSkipped);
  ASSERT_EQ(storageState.subjectCount, 2);
  EXPECT_EQ(storageState.SubjectCatalogue[1].name, "BIRDS");
  EXPECT_EQ(storageState.SubjectCatalogue[1].description, "Birds of Europe");
  EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, 12);
  EXPECT_EQ(storageState.SubjectCatalogue[2].name, "TREES");
  EXPECT_EQ(storageState.SubjectCatalogue[2].wordCount, 0);
  EXPECT_EQ(storageState.SubjectCatalogue[0].wordCount, 2);
  EXPECT_EQ(storageState.SubjectCatalogue[0].name, "Leeg");

  // With the old file gone, the bytes compared below can only come from the save.
  std::filesystem::remove(dataFile("RUBNAMEN.QZ"));
  ASSERT_TRUE(runFileOperation(saveCatalogue));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), twoSubjects);
}

TEST_F(CatalogueTest, AnEmptyCatalogueIsTheSingleLineZero) {
  ASSERT_TRUE(runFileOperation(saveCatalogue));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "0\r\n");

  // Memory now holds one subject while the file still says 0, so the load has a count to bring
  // back to zero.
  addSubject("OLD", "Old", 3);
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  EXPECT_EQ(storageState.subjectCount, 0);
  EXPECT_EQ(storageState.SubjectCatalogue[0].wordCount, 0);
  // Entries above the count are not cleared by a load.
  EXPECT_EQ(storageState.SubjectCatalogue[1].name, "OLD");
}

TEST_F(CatalogueTest, SavingSetsTheEmptySubjectsWordCount) {
  addSubject("A", "a", 1);
  addSubject("B", "b", 2);
  // 99 is a stale value: the save must replace it with the number of subjects, here 2.
  storageState.SubjectCatalogue[0].wordCount = 99;
  ASSERT_TRUE(runFileOperation(saveCatalogue));
  EXPECT_EQ(storageState.SubjectCatalogue[0].wordCount, 2);
}

// Names are cut to 8 characters and descriptions to 30. A number ends at a blank or tab, so "
// 7\t(words)" gives 7, and lines ending in a bare LF are accepted too.
TEST_F(CatalogueTest, LongLinesAreCutAndNumbersMayCarryBlanksAndTrailingText) {
  writeDataFile("RUBNAMEN.QZ",
                " 1 subjects\nLONGNAMEOFSUBJECT\nA description that is longer than thirty "
                "characters\n  7\t(words)\n");
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  ASSERT_EQ(storageState.subjectCount, 1);
  EXPECT_EQ(storageState.SubjectCatalogue[1].name, "LONGNAME");
  EXPECT_EQ(storageState.SubjectCatalogue[1].description, "A description that is longer t");
  EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, 7);
}

TEST_F(CatalogueTest, TheFileNameComesFromDrivePathAndCatalogueName) {
  std::filesystem::create_directory(dataDirectory / "PUZ");
  writeDataFile("PUZ/OTHER.QZ", "1\r\nX\r\nY\r\n3\r\n");
  // The lower-case setting with backslashes has to lead to the directory PUZ, for the load and for
  // the save alike.
  settings.subjectPath = "\\puz\\";
  settings.catalogueName = "OTHER";
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  EXPECT_EQ(storageState.subjectCount, 1);
  ASSERT_TRUE(runFileOperation(saveCatalogue));
  EXPECT_EQ(readDataFile("PUZ/OTHER.QZ"), "1\r\nX\r\nY\r\n3\r\n");
}

TEST_F(CatalogueTest, AMissingFileOffersRetryAsLongAsItIsMissingAndSkipKeepsTheCatalogue) {
  addSubject("KEEP", "Kept", 4);
  // Two ENTERs answer the first two dialogs with a retry each; the file is still missing, so a
  // third dialog finds no key and the call returns false.
  fake.pushKey(platform::character::enter);
  fake.pushKey(platform::character::enter);
  EXPECT_FALSE(runFileOperation(loadCatalogue));  // the third dialog waits
  EXPECT_TRUE(screenShows("File does not exist in directory."));

  closeAllWindows();
  fake.pushKey(platform::character::enter);
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  EXPECT_TRUE(outcome.fileSkipped);
  EXPECT_EQ(outcome.ioError, IoCondition::fileNotFound);
  EXPECT_EQ(storageState.subjectCount, 1);
  EXPECT_EQ(storageState.SubjectCatalogue[1].name, "KEEP");
}

TEST_F(CatalogueTest, ASaveThatCannotCreateItsFileIsSkippedWithTheDialog) {
  addSubject("A", "a", 1);
  // A completed save would set this to 1, so a 7 that survives shows that the count is updated
  // only when the file was written.
  storageState.SubjectCatalogue[0].wordCount = 7;
  settings.subjectPath = "\\NOWHERE\\";
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(runFileOperation(saveCatalogue));
  EXPECT_TRUE(outcome.fileSkipped);
  EXPECT_EQ(outcome.ioError, IoCondition::pathNotFound);
  EXPECT_EQ(storageState.SubjectCatalogue[0].wordCount, 7);  // nothing was saved
}

// A file that cannot be read as a catalogue changes nothing in memory and is reported as
// "Wrong file-format.": ENTER reads it again, ESC skips it.
TEST_F(CatalogueTest, AnUnreadableCatalogueChangesNothing) {
  const char* cases[] = {
      "",
      "\r\n",
      "two\r\n",
      "1x\r\nA\r\nB\r\n1\r\n",
      "1\r\nA\r\nB\r\nmany\r\n",
      "99999\r\n",
      "1\r\nA\r\nB\r\n501\r\n",
      "1\r\nA\r\nB\r\n-3\r\n",
      "1\r\n..\\OUT\r\nB\r\n1\r\n",
      "1\r\nSUB\\X\r\nB\r\n1\r\n",
      "1\r\nSUB/X\r\nB\r\n1\r\n",
      "1\r\nD:X\r\nB\r\n1\r\n",
  };
  for (const char* content : cases) {
    SCOPED_TRACE(std::string("content \"") + content + "\"");
    // The cases share one storageState, so the count is reset to make KEEP entry 1 again each
    // time.
    storageState.subjectCount = 0;
    addSubject("KEEP", "Kept", 4);
    writeDataFile("RUBNAMEN.QZ", content);
    fake.pushKey(platform::character::enter);
    EXPECT_FALSE(runFileOperation(loadCatalogue));  // ENTER reads again and the dialog returns
    EXPECT_TRUE(screenShows("Wrong file-format."));
    closeAllWindows();
    fake.pushKey(platform::character::escape);
    ASSERT_TRUE(runFileOperation(loadCatalogue));
    EXPECT_TRUE(outcome.fileSkipped);
    // A refused name is reported with this same condition, although its numbers are well formed.
    EXPECT_EQ(outcome.ioError, IoCondition::invalidNumericFormat);
    EXPECT_EQ(storageState.subjectCount, 1);
    EXPECT_EQ(storageState.SubjectCatalogue[1].name, "KEEP");
    EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, 4);
    EXPECT_EQ(storageState.SubjectCatalogue[0].wordCount, 1);
  }
}

// The entries say how many subjects there are; the count line only has to hold a number. The
// count written at the next save is the number read.
TEST_F(CatalogueTest, EveryCompleteEntryIsReadWhateverTheCountLineSays) {
  // In the second case the blank lines after A supply an empty name and description but no word
  // count, so that entry is dropped and 1 remains. Likewise "5" with A complete and B lacking its
  // number gives 1.
  const struct {
    const char* content;
    int subjects;
  } cases[] = {
      {"1\r\nA\r\nAa\r\n1\r\nB\r\nBb\r\n2\r\nC\r\nCc\r\n3\r\n", 3},
      {"0\r\nA\r\nAa\r\n1\r\n\r\n\r\n", 1},
      {"-1\r\nA\r\nAa\r\n1\r\n", 1},
      {"201\r\nA\r\nAa\r\n1\r\n", 1},
      {"5\r\nA\r\nAa\r\n1\r\nB\r\nBb\r\n", 1},  // the last entry is cut short
      {"1\r\nA\r\nAa\r\n", 0},
      {"7\r\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("content \"") + c.content + "\"");
    writeDataFile("RUBNAMEN.QZ", c.content);
    ASSERT_TRUE(runFileOperation(loadCatalogue));
    EXPECT_FALSE(outcome.fileSkipped);
    EXPECT_EQ(storageState.subjectCount, c.subjects);
    EXPECT_EQ(storageState.SubjectCatalogue[0].wordCount, c.subjects);
    if (c.subjects > 0) {
      // Every description in the cases has two letters, so a size of 2 shows the last entry's
      // lines were not shifted.
      EXPECT_EQ(storageState.SubjectCatalogue[c.subjects].description.str().size(), 2u);
    }
    ASSERT_TRUE(runFileOperation(saveCatalogue));
    // Each expected count is a single digit, so the count line with its CR LF is exactly three
    // characters.
    EXPECT_EQ(readDataFile("RUBNAMEN.QZ").substr(0, 3), std::to_string(c.subjects) + "\r\n");
  }
}

// 200 subjects of 500 words are the upper limits: a word count of 501 makes the file unreadable,
// and entries past the 200th are not kept. Subject 200 sits at index 200 because entry 0 is not a
// subject.
TEST_F(CatalogueTest, TheLargestCountsStillLoad) {
  std::string content = "200\r\n";
  for (int i = 1; i <= 200; ++i) content += "S" + std::to_string(i) + "\r\nd\r\n500\r\n";
  writeDataFile("RUBNAMEN.QZ", content);
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  EXPECT_EQ(storageState.subjectCount, 200);
  EXPECT_EQ(storageState.SubjectCatalogue[200].name, "S200");
  EXPECT_EQ(storageState.SubjectCatalogue[200].wordCount, 500);
}

}  // namespace
