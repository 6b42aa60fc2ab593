// A printer puzzle run from the command line makes the same printouts, word marks and numbers as
// main-menu choice "2" with the same seed.

#include "shell/batch_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "generator/generator_hooks.h"
#include "program_test.h"
#include "storage/disk_error.h"

namespace {

CommandLine printLine(int copies) {
  CommandLine line;
  line.kind = RunKind::print;
  line.subject = "animals";
  line.copies = copies;
  return line;
}

struct DataAfterPrinting {
  std::string printed;
  std::string puzzleNumbers;
  std::string words;
};

class BatchRunTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    copySamples();
  }
  // The run answers disk errors and data loss itself; later tests get the menus' answers back.
  void TearDown() override {
    answerDiskError = menuAnswer;
    generatorHooks = menuHooks;
    ProgramTest::TearDown();
  }

  DataAfterPrinting dataAfterPrinting() const {
    return {fake.printed, readDataFile("PUZZELNR.QZ"), readDataFile("ANIMALS.RBK")};
  }

  decltype(answerDiskError) const menuAnswer = answerDiskError;
  const GeneratorHooks menuHooks = generatorHooks;
};

TEST_F(BatchRunTest, MakesWhatTheMainMenuMakes) {
  for (int copies : {1, 3}) {
    SCOPED_TRACE(copies);
    TearDown();
    SetUp();
    fake.pushKeys("\r\r");  // the data directory as offered
    for (int copy = 1; copy <= copies; ++copy) fake.pushKeys("2A");
    EXPECT_FALSE(runProgramToEnd());
    const DataAfterPrinting fromMenu = dataAfterPrinting();

    TearDown();
    SetUp();
    testing::internal::CaptureStdout();
    EXPECT_EQ(printSubjectPuzzles(printLine(copies)), 0);
    const std::string announced = testing::internal::GetCapturedStdout();
    const DataAfterPrinting fromCommandLine = dataAfterPrinting();

    EXPECT_FALSE(fromMenu.printed.empty());
    EXPECT_EQ(fromCommandLine.printed, fromMenu.printed);
    EXPECT_EQ(fromCommandLine.puzzleNumbers, fromMenu.puzzleNumbers);
    EXPECT_EQ(fromCommandLine.words, fromMenu.words);
    EXPECT_EQ(std::count(announced.begin(), announced.end(), '\n'), copies);
  }
}

}  // namespace
