// Printer puzzles from the menu into one PDF file: the file holds every printout of the run with
// the keys at the back, and a write that fails leaves the file and the number as they were.

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "platform/print_channel/channel_printer.h"
#include "platform/print_job/printer.h"
#include "print/printer_puzzle.h"
#include "sample_subjects.h"
#include "screen/windows.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"
#include "support/command_output.h"

namespace {

// The screen's words one blank apart, without the window's side lines: where the window breaks
// a message depends on the length of the temporary directory's path.
std::string screenWords(const std::string& screen) {
  std::istringstream in(screen);
  std::string words;
  for (std::string word; in >> word;)
    if (word != "│") words += (words.empty() ? "" : " ") + word;
  return words;
}

class PdfSetTest : public SampleSubjectsTest {
 protected:
  void TearDown() override {
    platform::installPrinter(fake);
    unsetenv("MAZELOGRAF_PRINTER");
    SampleSubjectsTest::TearDown();
  }
  std::string text(const std::string& options = "") const {
    return commandOutput("pdftotext " + options + " '" + path() + "' -");
  }
  std::string path() const { return dataFile("class.pdf").string(); }
  // The real printer, for the file of the run's set.
  platform::ChannelPrinter& printIntoTheFile() {
    setenv("MAZELOGRAF_PRINTER", path().c_str(), 1);
    printer_.emplace();
    platform::installPrinter(*printer_);
    return *printer_;
  }
  int pages() const {
    const std::string info = commandOutput("pdfinfo '" + path() + "'");
    return std::stoi(info.substr(info.find("Pages:") + 6));
  }

 private:
  std::optional<platform::ChannelPrinter> printer_;
};

TEST_F(PdfSetTest, TwoPuzzlesFromTheMenuGoIntoTheFileWithBothKeysOnOnePage) {
  printIntoTheFile();
  fake.pushKeys("E");
  ASSERT_TRUE(run([] { runPrinterPuzzle({}); }));
  EXPECT_EQ(pages(), 2);
  fake.pushKeys("A");
  ASSERT_TRUE(run([] { runPrinterPuzzle({}); }));
  ASSERT_EQ(pages(), 3);
  EXPECT_NE(text("-l 1").find("\nNr: 1\n"), std::string::npos);
  EXPECT_NE(text("-f 2 -l 2").find("\nNr: 2\n"), std::string::npos);
  const std::string keys = text("-f 3 -l 3");
  EXPECT_NE(keys.find("MAZELOGRAF nr 1: answer key"), std::string::npos) << keys;
  EXPECT_NE(keys.find("MAZELOGRAF nr 2: answer key"), std::string::npos) << keys;
  EXPECT_EQ(storageState.printerPuzzleNumber, 3);
}

TEST_F(PdfSetTest, AWriteThatFailsLeavesTheFileAndTheNumber) {
  printIntoTheFile();
  fake.pushKeys("E");
  ASSERT_TRUE(run([] { runPrinterPuzzle({}); }));
  const std::string before = readDataFile("class.pdf");
  // A directory in the file's place makes the next write fail.
  std::filesystem::rename(path(), dataFile("kept.pdf"));
  std::filesystem::create_directory(path());
  fake.pushKeys("A");
  EXPECT_FALSE(run([] { runPrinterPuzzle({}); }));  // waits in the printer error window
  EXPECT_NE(screenWords(fake.screenText()).find("class.pdf: it"), std::string::npos)
      << fake.screenText();
  EXPECT_EQ(storageState.printerPuzzleNumber, 2);
  std::filesystem::remove(path());
  std::filesystem::rename(dataFile("kept.pdf"), path());
  EXPECT_EQ(readDataFile("class.pdf"), before);
}

// Another run of the program cannot write the file while this one holds it; another program that
// replaced it meanwhile gets the next printout refused, naming the file, and keeps its file.
TEST_F(PdfSetTest, AFileThatAnotherProgramReplacedRefusesTheNextPrintoutNamingIt) {
  platform::ChannelPrinter& printer = printIntoTheFile();
  fake.pushKeys("E");
  ASSERT_TRUE(run([] { runPrinterPuzzle({}); }));
  platform::ChannelPrinter otherRun;
  platform::installPrinter(otherRun);
  fake.pushKeys("A");
  EXPECT_FALSE(run([] { runPrinterPuzzle({}); }));  // waits in the printer error window
  EXPECT_NE(screenWords(fake.screenText()).find("class.pdf is being written by another MAZELOGRAF"),
            std::string::npos)
      << fake.screenText();
  EXPECT_EQ(storageState.printerPuzzleNumber, 2);
  writeDataFile("class.pdf", "another program's file");
  platform::installPrinter(printer);
  closeAllWindows();
  fake.pushKeys("A");
  EXPECT_FALSE(run([] { runPrinterPuzzle({}); }));  // waits in the printer error window
  EXPECT_NE(screenWords(fake.screenText()).find("class.pdf was replaced by"), std::string::npos)
      << fake.screenText();
  EXPECT_EQ(readDataFile("class.pdf"), "another program's file");
  EXPECT_EQ(storageState.printerPuzzleNumber, 2);
}

}  // namespace
