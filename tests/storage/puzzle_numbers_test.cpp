#include "storage/puzzle_numbers.h"

#include <vector>

#include "platform/keys/key_codes.h"
#include "screen/windows.h"
#include "storage/storage_state.h"
#include "storage_test.h"
#include "support/plain_saves.h"

using platform::IoCondition;

namespace {

using PuzzleNumbersTest = StorageTest;

TEST_F(PuzzleNumbersTest, ASavedAndReloadedFileIsTheSameByteForByte) {
  writeDataFile("PUZZELNR.QZ", "7\r\n12\r\n");
  ASSERT_TRUE(runFileOperation(loadPuzzleNumbers));
  EXPECT_EQ(storageState.printerPuzzleNumber, 7);
  EXPECT_EQ(storageState.screenPuzzleNumber, 12);
  std::filesystem::remove(dataFile("PUZZELNR.QZ"));
  ASSERT_TRUE(runFileOperation(savePuzzleNumbers));
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "7\r\n12\r\n");
}

TEST_F(PuzzleNumbersTest, AFirstRunKeepsBothNumbersAtOneAndTheFirstSaveCreatesTheFile) {
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(runFileOperation(loadPuzzleNumbers));
  EXPECT_TRUE(outcome.fileSkipped);
  EXPECT_EQ(storageState.printerPuzzleNumber, 1);
  EXPECT_EQ(storageState.screenPuzzleNumber, 1);
  ++storageState.screenPuzzleNumber;
  ASSERT_TRUE(runFileOperation(savePuzzleNumbers));
  EXPECT_FALSE(outcome.fileSkipped);
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "1\r\n2\r\n");
}

TEST_F(PuzzleNumbersTest, AnUnreadableFileChangesNeitherNumber) {
  const char* cases[] = {"", "5\r\n", "five\r\n6\r\n", "5\r\nsix\r\n", "5\r\n-\r\n"};
  for (const char* content : cases) {
    SCOPED_TRACE(std::string("content \"") + content + "\"");
    storageState.printerPuzzleNumber = 3;
    storageState.screenPuzzleNumber = 4;
    writeDataFile("PUZZELNR.QZ", content);
    fake.pushKey(platform::character::enter);
    EXPECT_FALSE(runFileOperation(loadPuzzleNumbers));
    EXPECT_TRUE(screenShows("Wrong file-format."));
    closeAllWindows();
    fake.pushKey(platform::character::escape);
    ASSERT_TRUE(runFileOperation(loadPuzzleNumbers));
    EXPECT_TRUE(outcome.fileSkipped);
    EXPECT_EQ(storageState.printerPuzzleNumber, 3);
    EXPECT_EQ(storageState.screenPuzzleNumber, 4);
  }
}

struct ReadCase {
  const char* content;
  std::int16_t printer;
  std::int16_t screen;
};

// The printer counter holds the next printer puzzle's number, the screen counter the last screen
// puzzle's. A number that a counter cannot hold makes the next puzzle of its kind number 1; the
// other counter keeps its number.
TEST_F(PuzzleNumbersTest, ANumberThatACounterCannotHoldMakesTheNextPuzzleNumberOne) {
  const ReadCase cases[] = {
      {"0\r\n9\r\n", 1, 9},
      {"-5\r\n9\r\n", 1, 9},
      {"32768\r\n9\r\n", 1, 9},
      {"99999999999999999999\r\n9\r\n", 1, 9},
      {"9\r\n-1\r\n", 9, 0},
      {"9\r\n-32768\r\n", 9, 0},
      {"40000\r\n40000\r\n", 1, 0},
      {"1\r\n0\r\n", 1, 0},
      {"32767\r\n32767\r\n", 32767, 32767},
      {"+12\r\n 7 \r\n", 12, 7},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(std::string("content \"") + c.content + "\"");
    writeDataFile("PUZZELNR.QZ", c.content);
    ASSERT_TRUE(runFileOperation(loadPuzzleNumbers));
    EXPECT_FALSE(outcome.fileSkipped);
    EXPECT_EQ(storageState.printerPuzzleNumber, c.printer);
    EXPECT_EQ(storageState.screenPuzzleNumber, c.screen);
  }
}

struct AdvanceCase {
  std::int16_t number;
  std::int16_t next;
};

// Numbers are 16-bit: after the largest comes 1, never a negative number.
TEST_F(PuzzleNumbersTest, AfterTheLargestNumberComesOne) {
  const AdvanceCase cases[] = {{1, 2}, {0, 1}, {32766, 32767}, {32767, 1}};
  for (const AdvanceCase& c : cases) {
    SCOPED_TRACE(c.number);
    std::int16_t number = c.number;
    advancePuzzleNumber(number);
    EXPECT_EQ(number, c.next);
  }
}

}  // namespace

namespace {

// Another run may have changed the file since this one read it: each number is taken from the
// file as it is then.
TEST_F(PuzzleNumbersTest, ANumberIsTakenFromTheFileAsItIsThen) {
  writeDataFile("PUZZELNR.QZ", "7\r\n12\r\n");
  ASSERT_TRUE(run(loadPuzzleNumbers));
  writeDataFile("PUZZELNR.QZ", "9\r\n20\r\n");
  ReservedNumber reserved;
  ASSERT_TRUE(run([&] { reserved = reservePrinterPuzzleNumber(); }));
  EXPECT_TRUE(reserved.lockTaken);
  EXPECT_FALSE(reserved.outcome.fileSkipped);
  EXPECT_EQ(reserved.number, 9);
  EXPECT_EQ(storageState.printerPuzzleNumber, 10);
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "10\r\n20\r\n");

  writeDataFile("PUZZELNR.QZ", "10\r\n30\r\n");
  ASSERT_TRUE(runFileOperation(takeScreenPuzzleNumber));
  EXPECT_EQ(storageState.screenPuzzleNumber, 31);
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "10\r\n31\r\n");
}

// A number given back returns only while nobody took the next one: otherwise it stays unused,
// and no number is ever handed out twice.
TEST_F(PuzzleNumbersTest, ANumberComesBackOnlyWhileTheFileHoldsTheNextOne) {
  const struct {
    const char* meanwhile;  // what the file holds when the number comes back
    const char* after;
  } cases[] = {
      {"6\r\n2\r\n", "5\r\n2\r\n"},
      {"7\r\n2\r\n", "7\r\n2\r\n"},
      {"6\r\n9\r\n", "5\r\n9\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.meanwhile);
    writeDataFile("PUZZELNR.QZ", "5\r\n2\r\n");
    std::int16_t number = 0;
    ASSERT_TRUE(run([&] { number = reservePrinterPuzzleNumber().number; }));
    ASSERT_EQ(number, 5);
    writeDataFile("PUZZELNR.QZ", c.meanwhile);
    ASSERT_TRUE(run([&] { givePrinterPuzzleNumbersBack(number); }));
    EXPECT_EQ(readDataFile("PUZZELNR.QZ"), c.after);
  }
}

// Run A takes 1 to 3; run B takes 4 and 5 meanwhile; A's printouts fail and come back twice (the
// last number, then all from the first). The second give-back must not take B's next number,
// 6, read by the first, for A's own: 4 and 5 would be handed out again.
TEST_F(PuzzleNumbersTest, NumbersComeBackOnlyFromTheRunThatTookThem) {
  writeDataFile("PUZZELNR.QZ", "1\r\n2\r\n");
  std::vector<std::int16_t> taken;
  ASSERT_TRUE(run([&] {
    for (int i = 0; i < 3; ++i) taken.push_back(reservePrinterPuzzleNumber().number);
  }));
  ASSERT_EQ(taken, (std::vector<std::int16_t>{1, 2, 3}));
  writeDataFile("PUZZELNR.QZ", "6\r\n2\r\n");  // run B printed 4 and 5
  ASSERT_TRUE(run([] {
    givePrinterPuzzleNumbersBack(3);
    givePrinterPuzzleNumbersBack(1);
  }));
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "6\r\n2\r\n");
  ASSERT_TRUE(run([&] { taken.push_back(reservePrinterPuzzleNumber().number); }));
  EXPECT_EQ(taken.back(), 6);
}

// A run that gives its last number back and then all of them, with no other run between, frees
// them all; a give-back by a run that saved no number changes nothing.
TEST_F(PuzzleNumbersTest, ARunGivesAllItsNumbersBackInTwoSteps) {
  writeDataFile("PUZZELNR.QZ", "1\r\n2\r\n");
  ASSERT_TRUE(run([] { givePrinterPuzzleNumbersBack(1); }));
  writeDataFile("PUZZELNR.QZ", "4\r\n2\r\n");
  ASSERT_TRUE(run([] { givePrinterPuzzleNumbersBack(1); }));
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "4\r\n2\r\n");
  ASSERT_TRUE(run([] {
    for (int i = 0; i < 3; ++i) reservePrinterPuzzleNumber();
    givePrinterPuzzleNumbersBack(6);
    givePrinterPuzzleNumbersBack(4);
  }));
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "4\r\n2\r\n");
}

}  // namespace
