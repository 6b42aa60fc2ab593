// Printer puzzles through a print queue of a private CUPS server: the job completes and the
// server holds the PDF with the printout's text and its key page, a class set in one job; a queue
// that does not exist is named in the printer error window, and the number stays.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "generator/generate.h"
#include "platform/print_channel/channel_printer.h"
#include "platform/print_job/printer.h"
#include "print/printer_puzzle.h"
#include "sample_subjects.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "support/private_print_server.h"

namespace {

class PrintQueueTest : public SampleSubjectsTest {
 protected:
  void SetUp() override {
    SampleSubjectsTest::SetUp();
    std::string failure;
    ASSERT_TRUE(server.start("office", failure)) << failure;
  }
  void TearDown() override {
    platform::installPrinter(fake);
    unsetenv("MAZELOGRAF_PRINTER");
    unsetenv("MAZELOGRAF_PDF_LAYOUT");
    SampleSubjectsTest::TearDown();
  }

  // Prints a puzzle of FRUIT through the printer that MAZELOGRAF_PRINTER names.
  bool printThrough(const char* printer) {
    setenv("MAZELOGRAF_PRINTER", printer, 1);
    platform::ChannelPrinter channel;
    platform::installPrinter(channel);
    fake.pushKeys("E");
    const bool returned = run([] { runPrinterPuzzle({}); });
    platform::installPrinter(fake);
    return returned;
  }

  PrivatePrintServer server;
};

TEST_F(PrintQueueTest, APrintoutIsAPdfJobWithItsKeyPage) {
  ASSERT_TRUE(printThrough("lp:office"));
  ASSERT_TRUE(server.jobCompleted("office")) << server.tool("lpstat -W all -o");
  const std::string document = server.firstDocument().string();
  EXPECT_NE(server.tool("pdfinfo '" + document + "'").find("Title:           MAZELOGRAF nr 1\n"),
            std::string::npos);
  const std::string text = server.tool("pdftotext -layout '" + document + "' -");
  EXPECT_NE(text.find("Following words are hidden in the MAZELOGRAF."), std::string::npos) << text;
  EXPECT_NE(text.find("Nr: 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("MAZELOGRAF nr 1: answer key"), std::string::npos) << text;
  EXPECT_EQ(storageState.printerPuzzleNumber, 2);
}

TEST_F(PrintQueueTest, AWorksheetGoesAsOneJobWithItsKeyOnAPageOfItsOwn) {
  setenv("MAZELOGRAF_PDF_LAYOUT", "worksheet", 1);
  ASSERT_TRUE(printThrough("lp:office"));
  ASSERT_TRUE(server.jobCompleted("office")) << server.tool("lpstat -W all -o");
  const std::string document = server.firstDocument().string();
  const std::string info = server.tool("pdfinfo '" + document + "'");
  EXPECT_EQ(std::stoi(info.substr(info.find("Pages:") + 6)), 2) << info;
  const std::string pupil = server.tool("pdftotext -l 1 '" + document + "' -");
  EXPECT_NE(pupil.find("MAZELOGRAF nr 1"), std::string::npos) << pupil;
  EXPECT_NE(pupil.find("Name:"), std::string::npos) << pupil;
  EXPECT_NE(pupil.find("Date:"), std::string::npos) << pupil;
  EXPECT_EQ(pupil.find("solution"), std::string::npos) << pupil;
  const std::string key = server.tool("pdftotext -f 2 -l 2 '" + document + "' -");
  EXPECT_NE(key.find("MAZELOGRAF nr 1: answer key"), std::string::npos) << key;
  EXPECT_NE(key.find("The solution of MAZELOGRAF nr 1 is:"), std::string::npos) << key;
}

TEST_F(PrintQueueTest, AQueueThatDoesNotExistIsNamedInTheErrorWindow) {
  EXPECT_FALSE(printThrough("lp:nowhere"));  // waits in the printer error window
  const std::string screen = fake.screenText();
  EXPECT_NE(screen.find(" PRINTER ERROR "), std::string::npos) << screen;
  // The server's words run on to the next line of the window.
  EXPECT_NE(screen.find("Print queue nowhere does not exist on the print server"),
            std::string::npos)
      << screen;
  EXPECT_EQ(storageState.printerPuzzleNumber, 1);
}

// A class set of worksheets as --print --copies makes it, each puzzle held for the next: one job,
// the three pupils' sheets first and all their keys on one page at the back, so that a duplex
// printer never backs a sheet with its answers.
TEST_F(PrintQueueTest, AClassSetGoesAsOneJobWithTheKeysAtTheBack) {
  setenv("MAZELOGRAF_PDF_LAYOUT", "worksheet", 1);
  setenv("MAZELOGRAF_PRINTER", "lp:office", 1);
  platform::ChannelPrinter channel;
  platform::installPrinter(channel);
  ASSERT_FALSE(loadWordFile(5).fileSkipped);  // FRUIT
  const PuzzleRequest fruit{
      settings.printerRows, settings.printerColumns, settings.emptyCellPercentage, {}, 5};
  openWindow({5, 13, 50, 21, 2, "MAZELOGRAF PRINTER PUZZLE", "Just a moment please."});
  for (const Delivery delivery : {Delivery::withNext, Delivery::withNext, Delivery::now}) {
    const PrinterPuzzleResult result = makePrinterPuzzle(fruit, delivery).result;
    EXPECT_EQ(result,
              delivery == Delivery::now ? PrinterPuzzleResult::printed : PrinterPuzzleResult::held);
  }
  closeWindow();
  platform::installPrinter(fake);
  ASSERT_TRUE(server.jobCompleted("office")) << server.tool("lpstat -W all -o");
  EXPECT_EQ(server.tool("lpstat -W all -o office").find("office-2 "), std::string::npos);
  const std::string document = server.firstDocument().string();
  const std::string info = server.tool("pdfinfo '" + document + "'");
  EXPECT_NE(info.find("Title:           MAZELOGRAF nr 1 to 3\n"), std::string::npos) << info;
  ASSERT_EQ(std::stoi(info.substr(info.find("Pages:") + 6)), 4) << info;
  for (int page = 1; page <= 3; ++page) {
    const std::string p = std::to_string(page);
    const std::string pupil =
        server.tool("pdftotext -f " + p + " -l " + p + " '" + document + "' -");
    EXPECT_NE(pupil.find("MAZELOGRAF nr " + p), std::string::npos) << pupil;
    EXPECT_NE(pupil.find("Name:"), std::string::npos) << pupil;
    EXPECT_EQ(pupil.find("answer key"), std::string::npos) << pupil;
  }
  const std::string keys = server.tool("pdftotext -f 4 -l 4 '" + document + "' -");
  for (const char* key : {"nr 1: answer key", "nr 2: answer key", "nr 3: answer key"})
    EXPECT_NE(keys.find(key), std::string::npos) << keys;
  EXPECT_EQ(storageState.printerPuzzleNumber, 4);
}

// The printout waits in a paused queue: the wait window says so in place of the printing notice
// until a key, and the number goes on as for any printout delivered.
TEST_F(PrintQueueTest, APausedQueueIsSaidInTheWaitWindowUntilAKey) {
  server.tool("cupsdisable office");
  EXPECT_FALSE(printThrough("lp:office"));  // waits for the key
  const std::string screen = fake.screenText();
  EXPECT_NE(screen.find(" MAZELOGRAF PRINTER PUZZLE "), std::string::npos) << screen;
  EXPECT_NE(screen.find("queued; queue office is paused"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("PRINTING MAZELOGRAF."), std::string::npos) << screen;
  EXPECT_EQ(storageState.printerPuzzleNumber, 2);

  server.tool("cupsenable office");
  ASSERT_TRUE(printThrough("lp:office"));  // no key needed
  EXPECT_EQ(storageState.printerPuzzleNumber, 3);
}

// A Russian subject's puzzle in a queue: the PDF job's text is in its letters, the grid of
// Cyrillic letters only, whatever the printer's character set for text printouts.
TEST_F(PrintQueueTest, ARussianPuzzleGoesAsAPdfJobInItsLetters) {
  const std::vector<std::string> words{"ЯБЛОКО",   "ГРУША",    "СЛИВА",     "ВИШНЯ",  "ЛИМОН",
                                       "АПЕЛЬСИН", "МАНДАРИН", "ВИНОГРАД",  "ДЫНЯ",   "АРБУЗ",
                                       "ПЕРСИК",   "ЧЕРЕШНЯ",  "КЛУБНИКА",  "МАЛИНА", "ЁЖЕВИКА",
                                       "КЛЮКВА",   "БРУСНИКА", "КРЫЖОВНИК", "ФИНИК",  "ИНЖИР"};
  std::ofstream file(dataFile("FRUIT.RBK"), std::ios::binary);
  for (const std::string& word : words) file << word << "\r\n0\r\n";
  file.close();
  std::ofstream(dataFile("RUBNAMEN.ABC"), std::ios::binary) << "FRUIT\r\nru\r\n";
  ASSERT_FALSE(loadCatalogue().fileSkipped);
  settings.printerRows = 8;
  settings.printerColumns = 8;
  setenv("MAZELOGRAF_PRINTER_CHARSET", "cp437", 1);
  const bool printed = printThrough("lp:office");
  unsetenv("MAZELOGRAF_PRINTER_CHARSET");
  ASSERT_TRUE(printed) << fake.screenText();
  ASSERT_TRUE(server.jobCompleted("office")) << server.tool("lpstat -W all -o");
  const std::string text =
      server.tool("pdftotext -layout '" + server.firstDocument().string() + "' -");
  EXPECT_NE(text.find("Following words are hidden in the MAZELOGRAF."), std::string::npos) << text;
  const std::size_t listed = std::ranges::count_if(
      words, [&](const std::string& word) { return text.find(word) != std::string::npos; });
  EXPECT_GE(listed, 3u) << text;
  const std::size_t top = text.find("┌");
  ASSERT_NE(top, std::string::npos) << text;
  const std::string grid = text.substr(top, text.find("Nr: 1") - top);
  EXPECT_TRUE(std::ranges::none_of(grid, [](char c) { return c >= 'A' && c <= 'Z'; })) << grid;
  EXPECT_EQ(storageState.printerPuzzleNumber, 2);
}

}  // namespace
