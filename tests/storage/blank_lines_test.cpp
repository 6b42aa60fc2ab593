// A number is read as a text-file read takes it: blank lines and leading blanks before its digits
// are passed over, in every kind of data file. Text lines are taken as they stand, empty or not.

#include "settings/settings.h"
#include "storage/setup_file.h"
#include "storage/storage_state.h"
#include "storage_test.h"

namespace {

using BlankLinesTest = StorageTest;

TEST_F(BlankLinesTest, BlankLinesBeforeTheCatalogueNumbersArePassedOver) {
  writeDataFile("RUBNAMEN.QZ",
                "\r\n  \r\n2\r\nBIRDS\r\n\r\n\r\n\t\r\n3\r\nTREES\r\nTall\r\n\r\n 4 words\r\n");
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  ASSERT_EQ(storageState.subjectCount, 2);
  EXPECT_EQ(storageState.SubjectCatalogue[1].name, "BIRDS");
  EXPECT_EQ(storageState.SubjectCatalogue[1].description, "")
      << "an empty text line is the description";
  EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, 3);
  EXPECT_EQ(storageState.SubjectCatalogue[2].name, "TREES");
  EXPECT_EQ(storageState.SubjectCatalogue[2].wordCount, 4);
}

TEST_F(BlankLinesTest, BlankLinesBeforeThePuzzleNumbersArePassedOver) {
  writeDataFile("PUZZELNR.QZ", "\r\n\r\n 12\r\n\r\n\t\r\n7\r\n");
  ASSERT_TRUE(runFileOperation(loadPuzzleNumbers));
  EXPECT_FALSE(outcome.fileSkipped);
  EXPECT_EQ(storageState.printerPuzzleNumber, 12);
  EXPECT_EQ(storageState.screenPuzzleNumber, 7);
}

// Blank lines before the first number, before a number after the texts of drive and path, and
// before the last number; the texts after them still land in their own fields.
TEST_F(BlankLinesTest, BlankLinesBeforeTheSettingsNumbersArePassedOver) {
  writeDataFile(
      "SETUP.QZ",
      "\r\n14\r\n10\r\n12\r\n12\r\n66\r\n80\r\n19\r\n1\r\n100\r\n7\r\n7\r\n7\r\n7\r\n7\r\n"
      "0\r\n0\r\n0\r\n0\r\n0\r\n\r\n0\r\nD:\r\n\\WORDS\\\r\n \r\n\r\n12\r\nLIJST\r\n\r\n3\r\n");
  platform::IoCondition condition = platform::IoCondition::generalFailure;
  ASSERT_TRUE(run([&] { condition = loadSetup(); }));
  EXPECT_EQ(condition, platform::IoCondition::none);
  EXPECT_EQ(settings.screenRows, 14);
  EXPECT_FALSE(settings.beepOn);
  EXPECT_EQ(settings.subjectDrive, "D:");
  EXPECT_EQ(settings.subjectPath, "\\WORDS\\");
  EXPECT_EQ(settings.formFeedCode, 12);
  EXPECT_EQ(settings.catalogueName, "LIJST");
  EXPECT_EQ(settings.frameStyle, 3);
}

}  // namespace
