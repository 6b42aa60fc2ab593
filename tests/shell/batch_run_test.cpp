// A printer puzzle run from the command line makes the same printouts, word marks and numbers as
// main-menu choice "2" with the same seed.

#include "shell/batch_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "fakes/fake_files.h"
#include "generator/generator_hooks.h"
#include "platform/files/data_files.h"
#include "platform/keys/ending_signal.h"
#include "platform/print_job/printer.h"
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
    installGeneratorHooks(menuHooks);
    ProgramTest::TearDown();
  }

  DataAfterPrinting dataAfterPrinting() const {
    return {fake.printed, readDataFile("PUZZELNR.QZ"), readDataFile("ANIMALS.RBK")};
  }

  decltype(answerDiskError) const menuAnswer = answerDiskError;
  GeneratorHooks& menuHooks = installedGeneratorHooks();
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

// Another run holds the data directory's lock and does not let it go: after 30 s (of the fake
// clock) the run says so, changes nothing and fails; the puzzles printed before stand.
TEST_F(BatchRunTest, ALockThatIsNotLetGoEndsTheRunWithItsHolder) {
  platform::FakeFiles files;
  platform::installFiles(files);
  const std::string numbers = readDataFile("PUZZELNR.QZ");
  const std::string words = readDataFile("ANIMALS.RBK");
  files.holdLockElsewhere(1'000'000, 4711);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = printSubjectPuzzles(printLine(2));
  const std::string said = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  platform::installHostFiles();
  EXPECT_EQ(status, 1);
  // One line: no file was skipped, so nothing more is said.
  EXPECT_EQ(said, "mazelograf: Files in use by another MAZELOGRAF (process 4711).\n");
  EXPECT_GE(fake.steadyTime, 30'000u);
  EXPECT_TRUE(fake.printed.empty());
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), numbers);
  EXPECT_EQ(readDataFile("ANIMALS.RBK"), words);
}

// A lock file that is no lock ends the run at once with one line that names it and what is wrong
// with it; no file changes.
TEST_F(BatchRunTest, ALockFileThatIsNoLockEndsTheRunWithItsReason) {
  const std::string numbers = readDataFile("PUZZELNR.QZ");
  const std::string words = readDataFile("ANIMALS.RBK");
  const std::filesystem::path lockFile = dataFile(".mazelograf-lock");
  ASSERT_EQ(::mkfifo(lockFile.c_str(), 0644), 0);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = printSubjectPuzzles(printLine(2));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(said, "mazelograf: cannot lock C:\\.mazelograf-lock (" + lockFile.string() +
                      "): it is a FIFO, not a regular file; nothing changed\n");
  EXPECT_TRUE(fake.printed.empty());
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), numbers);
  EXPECT_EQ(readDataFile("ANIMALS.RBK"), words);
}

// A set file that keeps the run's printouts and then cannot be written; another run prints two
// puzzles while this one writes.
class SetFileThatFails : public platform::Printer {
 public:
  bool print(const platform::PrintJob&, std::string& failure) override {
    meanwhile();
    failure = "disk full";
    return false;
  }
  bool hold(const platform::PrintJob&) override { return true; }
  std::function<void()> meanwhile;
};

// The numbers of the failed set come back only while no other run has taken one: the other run's
// next number stays in the file, and no number is handed out twice. The run says which it was.
TEST_F(BatchRunTest, NumbersOfAFailedSetComeBackOnlyWhenNoOtherRunTookOne) {
  const struct {
    bool otherRunPrints;
    const char* numbersAfter;
    const char* said;
  } cases[] = {
      {true, "6\r\n0\r\n",
       "mazelograf: the 3 puzzles of this run were not delivered; their numbers stay unused, as "
       "another run has taken numbers since\n"},
      {false, "1\r\n0\r\n",
       "mazelograf: the 3 puzzles of this run were not delivered; the next puzzle gets number 1 "
       "again\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numbersAfter);
    TearDown();
    SetUp();
    writeDataFile("PUZZELNR.QZ", "1\r\n0\r\n");
    SetFileThatFails printer;
    printer.meanwhile = [&] {
      if (c.otherRunPrints) writeDataFile("PUZZELNR.QZ", "6\r\n0\r\n");
    };
    platform::installPrinter(printer);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = printSubjectPuzzles(printLine(3));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    platform::installPrinter(fake);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(readDataFile("PUZZELNR.QZ"), c.numbersAfter);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
}

// Delivers the first printout; during the second another run changes the words and the program
// is told to end.
class PrinterEndedDuringTheSecond : public platform::Printer {
 public:
  bool print(const platform::PrintJob&, std::string& failure) override {
    if (++printouts == 1) {
      delivered();
      return true;
    }
    meanwhile();
    platform::recordEndingSignal(SIGTERM);
    failure = "Printing was given up: the program is ending";
    return false;
  }
  int printouts = 0;
  std::function<void()> delivered;
  std::function<void()> meanwhile;
};

// Where the word file holds the word NAME free, its line and flag line; npos when it does not.
std::size_t freeWordAt(const std::string& file, const std::string& name) {
  return ("\n" + file).find("\n" + name + "\r\n0\r\n");
}

std::string markedUsed(std::string file, const std::string& name) {
  const std::size_t at = freeWordAt(file, name);
  if (at != std::string::npos) file[at + name.size() + 2] = '1';
  return file;
}

// The first word free in both word files.
std::string freeInBoth(const std::string& one, const std::string& other) {
  std::istringstream lines(one);
  for (std::string word, flag; std::getline(lines, word) && std::getline(lines, flag);) {
    word.pop_back();  // the carriage return
    if (freeWordAt(one, word) != std::string::npos && freeWordAt(other, word) != std::string::npos)
      return word;
  }
  return {};
}

// An ending signal during the second printout: its number and its words come back, those of the
// first printout stay used, and a word another run marked meanwhile stays marked.
TEST_F(BatchRunTest, AnEndingSignalGivesTheWordsOfThePrintoutUnderWayBack) {
  PrinterEndedDuringTheSecond printer;
  std::string numbersAfterFirst;
  std::string wordsAfterFirst;
  std::string markedThere;
  printer.delivered = [&] {
    numbersAfterFirst = readDataFile("PUZZELNR.QZ");
    wordsAfterFirst = readDataFile("ANIMALS.RBK");
  };
  printer.meanwhile = [&] {
    const std::string words = readDataFile("ANIMALS.RBK");
    markedThere = freeInBoth(words, wordsAfterFirst);
    writeDataFile("ANIMALS.RBK", markedUsed(words, markedThere));
  };
  const std::string wordsBefore = readDataFile("ANIMALS.RBK");
  platform::installPrinter(printer);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = printSubjectPuzzles(printLine(3));
  testing::internal::GetCapturedStderr();
  const std::string announced = testing::internal::GetCapturedStdout();
  platform::installPrinter(fake);
  platform::recordEndingSignal(0);

  EXPECT_EQ(status, 128 + SIGTERM);
  EXPECT_EQ(std::count(announced.begin(), announced.end(), '\n'), 1);
  EXPECT_EQ(printer.printouts, 2);
  ASSERT_FALSE(markedThere.empty());
  EXPECT_NE(wordsAfterFirst, wordsBefore);
  EXPECT_EQ(readDataFile("ANIMALS.RBK"), markedUsed(wordsAfterFirst, markedThere));
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), numbersAfterFirst);
}

// The data files of the host, where another run changes a file just before this one first takes
// the data directory's lock.
class ChangedBeforeTheLock : public platform::HostFiles {
 public:
  platform::LockAttempt tryLock(std::string_view lockFileDosName) override {
    if (meanwhile) std::exchange(meanwhile, nullptr)();
    return HostFiles::tryLock(lockFileDosName);
  }
  std::function<void()> meanwhile;
};

// Another run adds a subject that sorts first while an import reads its list: the import's
// subject moves one place down in the catalogue, and the line that ends the run counts its words.
TEST_F(BatchRunTest, AnImportCountsItsSubjectWhereAnotherRunMovedIt) {
  const std::filesystem::path list = dataFile("list.txt");
  std::ofstream(list) << "ZEBU\n";
  std::string catalogue = readDataFile("RUBNAMEN.QZ");
  ASSERT_EQ(catalogue.substr(0, 4), "10\r\n");
  catalogue = "11\r\nAARDVARK\r\nAARDVARKS\r\n1\r\n" + catalogue.substr(4);
  ChangedBeforeTheLock files;
  files.meanwhile = [&] {
    writeDataFile("AARDVARK.RBK", "1\r\nAARDVARK\r\n0\r\n");
    writeDataFile("RUBNAMEN.QZ", catalogue);
  };
  platform::installFiles(files);
  const CommandLine line = parseCommandLine({"--import", "animals", list.string()});
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = importWords(line);
  const std::string said = testing::internal::GetCapturedStderr();
  const std::string told = testing::internal::GetCapturedStdout();
  platform::installHostFiles();
  EXPECT_EQ(status, 0) << said;
  EXPECT_EQ(told, "ANIMALS: 1 word added, 116 in all\n");
  EXPECT_NE(readDataFile("RUBNAMEN.QZ").find("ANIMALS\r\nANIMALS OF FARM AND ZOO\r\n116\r\n"),
            std::string::npos);
}

// A subject keeps the alphabet it was made in: an import that names another changes nothing.
TEST_F(BatchRunTest, AnImportIntoASubjectOfAnotherAlphabetIsRefused) {
  const std::filesystem::path list = dataFile("list.txt");
  std::ofstream(list) << "ЗЕБРА\n";
  const std::string wordsBefore = readDataFile("ANIMALS.RBK");
  const CommandLine line =
      parseCommandLine({"--import", "animals", "--alphabet", "ru", list.string()});
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = importWords(line);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(said,
            "mazelograf: ANIMALS is written in the alphabet latin (Latin), not in ru (Russian); "
            "nothing imported\n");
  EXPECT_EQ(readDataFile("ANIMALS.RBK"), wordsBefore);
}

}  // namespace
