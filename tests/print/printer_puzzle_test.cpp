#include "print/printer_puzzle.h"

#include <filesystem>
#include <string>
#include <vector>

#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "layout_fixture.h"
#include "platform/keys/key_codes.h"
#include "platform/screen/text_screen.h"
#include "print/printer_failure.h"
#include "sample_subjects.h"
#include "screen/screen_state.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "support/screen_test.h"

namespace {

namespace fs = std::filesystem;

// The blanks around the words matter: they wipe out the progress line underneath. The tests
// compare the first 40 characters.
const std::string printingNotice = "        PRINTING MAZELOGRAF.              ";

// Remembers what the terminal showed at the moment the printout went to the printer.
class WatchedBackend : public platform::FakeBackend {
 public:
  bool print(const platform::PrintJob& job, std::string& failure) override {
    shownWhilePrinting = presented;
    return FakeBackend::print(job, failure);
  }
  // Characters of one screen row from a column on, as code page 437 bytes.
  std::string shownWhilePrintingAt(int column, int row, int length) const {
    std::string text;
    for (int c = column; c < column + length; ++c) {
      const char32_t character =
          shownWhilePrinting[(row - 1) * platform::screenColumnCount + c - 1].character;
      text += static_cast<char>(platform::cp437ByteOf(character).value_or('?'));
    }
    return text;
  }

  platform::ScreenImage shownWhilePrinting{};
};

class PrinterPuzzleTest : public SampleSubjectsTest {
 protected:
  // The numbers as the puzzle-number file holds them.
  std::vector<std::int16_t> savedNumbers() {
    // The -1 shows up in the result if loading sets nothing, so numbers left in memory cannot pass
    // for saved ones. Check storageState before calling this, because it overwrites both numbers.
    storageState.printerPuzzleNumber = storageState.screenPuzzleNumber = -1;
    loadPuzzleNumbers();
    return {storageState.printerPuzzleNumber, storageState.screenPuzzleNumber};
  }
};

TEST_F(PrinterPuzzleTest, EmptyCatalogueReturnsAtOnce) {
  storageState.subjectCount = 0;
  const std::string before = fake.screenText();
  EXPECT_TRUE(run([] { runPrinterPuzzle({}); }));
  EXPECT_EQ(fake.screenText(), before);
  EXPECT_EQ(fake.bellCount, 0);
  EXPECT_TRUE(fake.printed.empty());
  EXPECT_EQ(storageState.printerPuzzleNumber, 1);
}

TEST_F(PrinterPuzzleTest, LeavingThePickerPrintsNothing) {
  fake.pushKey(platform::character::escape);
  EXPECT_TRUE(run([] { runPrinterPuzzle({}); }));
  EXPECT_TRUE(fake.printed.empty());
  EXPECT_EQ(storageState.printerPuzzleNumber, 1);
  EXPECT_FALSE(fs::exists(dataFile("PUZZELNR.QZ")));
}

TEST_F(PrinterPuzzleTest, PrintsWithTheCurrentNumberAndThenAdvancesIt) {
  fake.pushKeys("E");
  ASSERT_TRUE(run([] { runPrinterPuzzle({}); }));
  const std::vector<std::string> first = splitLines(fake.printed);
  const int rows = settings.printerRows;
  ASSERT_GT(first.size(), static_cast<std::size_t>(rows + 8));
  EXPECT_NE(first[2].find("   F R U I T "), std::string::npos);
  EXPECT_EQ(first[rows + 7], std::string(28, ' ') + "  Nr: 1");
  EXPECT_EQ(fake.printed.substr(fake.printed.size() - 3), "\x0C\r\n");
  EXPECT_EQ(generatorState.PuzzleGrid.rows, settings.printerRows);
  EXPECT_EQ(generatorState.PuzzleGrid.columns, settings.printerColumns);
  EXPECT_EQ(storageState.printerPuzzleNumber, 2);
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);

  fake.printed.clear();
  fake.pushKeys("E");
  ASSERT_TRUE(run([] { runPrinterPuzzle({}); }));
  EXPECT_EQ(splitLines(fake.printed)[rows + 7], std::string(28, ' ') + "  Nr: 2");
  EXPECT_EQ(savedNumbers(), (std::vector<std::int16_t>{3, 5}));
}

TEST_F(PrinterPuzzleTest, TheLargestNumberIsPrintedAndThenNumberingStartsAgainAtOne) {
  storageState.printerPuzzleNumber = 32767;
  fake.pushKeys("E");
  ASSERT_TRUE(run([] { runPrinterPuzzle({}); }));
  EXPECT_EQ(splitLines(fake.printed)[settings.printerRows + 7],
            std::string(28, ' ') + "  Nr: 32767");
  EXPECT_EQ(storageState.printerPuzzleNumber, 1);
  EXPECT_EQ(savedNumbers()[0], 1);
}

TEST_F(PrinterPuzzleTest, CellCountAndEmptyCellTargetFollowThePrinterSize) {
  settings.printerRows = 15;
  settings.printerColumns = 7;
  fake.pushKeys("E");
  ASSERT_TRUE(run([] { runPrinterPuzzle({}); }));
  EXPECT_EQ(generatorState.PuzzleGrid.cellCount, 105);
  EXPECT_EQ(generatorState.PuzzleGrid.emptyCellTarget,
            1);  // 105 / 100 * 100 comes out just below 105
  EXPECT_EQ(splitLines(fake.printed)[22], std::string(33, ' ') + "  Nr: 1");
}

TEST_F(PrinterPuzzleTest, ImpossibleSubjectIsReportedAndNothingIsPrinted) {
  fake.pushKeys("D");
  EXPECT_FALSE(run([] { runPrinterPuzzle({}); }));  // waits in the impossible window
  EXPECT_NE(fake.screenText().find("IMPOSSIBLE TO MAKE A MAZELOGRAF."), std::string::npos);

  fake.pushKeys("Dx");
  EXPECT_TRUE(run([] { runPrinterPuzzle({}); }));
  EXPECT_TRUE(fake.printed.empty());
  EXPECT_EQ(storageState.printerPuzzleNumber, 1);
  EXPECT_FALSE(fs::exists(dataFile("PUZZELNR.QZ")));
}

TEST_F(PrinterPuzzleTest, UndeliveredPrintoutIsReportedOverTheBlinkingNotice) {
  fake.printerFails = true;
  fake.pushKeys("E");
  EXPECT_FALSE(run([] { runPrinterPuzzle({}); }));  // waits in the printer error window
  // The notice runs over the progress line, from column 2 of the text area's second row.
  EXPECT_EQ(fake.textAt(8, 17, 40), printingNotice.substr(0, 40));
  EXPECT_TRUE(fake.attributeAt(16, 17) & 128);
  EXPECT_EQ(fake.textAt(6, 17, 30).find("Number of words"), std::string::npos);
  const std::string screen = fake.screenText();
  EXPECT_NE(screen.find(" PRINTER ERROR "), std::string::npos);
  EXPECT_NE(screen.find("The MAZELOGRAF could not be printed:"), std::string::npos);
  EXPECT_NE(screen.find("printer not ready"), std::string::npos);
  EXPECT_NE(screen.find("The number of the printer puzzle stays the same."), std::string::npos);
}

TEST_F(PrinterPuzzleTest, TheReasonShowsWholeOverAsManyLinesAsItNeeds) {
  fake.printerFails = true;
  fake.failureReason =
      "Printer command lp -d office failed with exit code 1: lp: The printer or class does not "
      "exist, and a_name_far_longer_than_one_line_of_the_window_can_hold_so_it_is_broken.";
  fake.pushKeys("E");
  EXPECT_FALSE(run([] { runPrinterPuzzle({}); }));  // waits in the printer error window
  // The window's text area starts at column 12, row 5; the text at its second column.
  const std::vector<std::string> expected = {
      "The MAZELOGRAF could not be printed:",
      "Printer command lp -d office failed with exit code 1:",
      "lp: The printer or class does not exist, and",
      "a_name_far_longer_than_one_line_of_the_window_can_hold_s",
      "o_it_is_broken.",
      "",
      "Check the printer and try again.",
      "The number of the printer puzzle stays the same.",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string padded = expected[i] + std::string(56 - expected[i].size(), ' ');
    EXPECT_EQ(fake.textAt(13, 5 + static_cast<int>(i), 56), padded);
  }
  EXPECT_NE(fake.rowText(14).find(" Hit any key. "), std::string::npos);
}

TEST_F(PrinterPuzzleTest, ALongReasonPagesWithPgUpAndPgDnAndAnyOtherKeyClosesIt) {
  fake.printerFails = true;
  fake.failureReason.clear();
  for (int i = 1; i <= 20; ++i)
    fake.failureReason += "line-" + std::to_string(i) + std::string(40, '.') + " ";
  const auto shows = [this](const std::string& text) {
    return fake.screenText().find(text) != std::string::npos;
  };
  struct Case {
    std::vector<std::uint8_t> pageKeys;  // scan codes after the subject's letter
    bool lastPage;
  };
  for (const Case& c : {Case{{}, false}, Case{{platform::scan::pageDown}, true},
                        Case{{platform::scan::pageDown, platform::scan::pageDown}, true},
                        Case{{platform::scan::pageDown, platform::scan::pageUp}, false}}) {
    SCOPED_TRACE(c.pageKeys.size());
    fake.pushKeys("E");
    for (std::uint8_t scan : c.pageKeys) fake.pushExtended(scan);
    EXPECT_FALSE(run([] { runPrinterPuzzle({}); }));  // waits in the printer error window
    EXPECT_TRUE(shows(" PgUp, PgDn: more. Any other key closes. "));
    EXPECT_EQ(shows("printed: (page 1 of 2)"), !c.lastPage);
    EXPECT_EQ(shows("line-1."), !c.lastPage);
    EXPECT_EQ(shows("line-14."), !c.lastPage);
    EXPECT_EQ(shows("line-15."), c.lastPage);
    EXPECT_EQ(shows("line-20."), c.lastPage);
    EXPECT_TRUE(shows("The number of the printer puzzle stays the same."));
  }
  fake.pushKeys("E");
  fake.pushExtended(platform::scan::pageDown);
  fake.pushExtended(platform::scan::f1);
  EXPECT_TRUE(run([] { runPrinterPuzzle({}); }));  // F1 closed the window
}

TEST_F(PrinterPuzzleTest, LettersOfCodePage437ShowInTheReasonAndOthersAsQuestionMarks) {
  fake.printerFails = true;
  fake.failureReason =
      "Cannot write /home/j\xc3\xbcrgen/r\xc3\xb6tsel-\xe2\x82\xac.pdf\x07: gone\xff";
  fake.pushKeys("E");
  EXPECT_FALSE(run([] { runPrinterPuzzle({}); }));  // waits in the printer error window
  EXPECT_NE(fake.screenText().find("Cannot write /home/jürgen/rötsel-?.pdf?: gone?"),
            std::string::npos)
      << fake.screenText();
  EXPECT_EQ(fake.bellCount, 0);
}

// A code page 437 printer refuses a Russian printout by naming a letter it lacks: the window shows
// that letter, as the terminal that shows the subject shows it.
TEST_F(PrinterPuzzleTest, TheLettersOfAnAlphabetShowInTheReason) {
  fake.printerFails = true;
  fake.failureReason = "code page 437 lacks \u0417 (U+0417) and \u03C9 (U+03C9)";
  fake.pushKeys("E");
  EXPECT_FALSE(run([] { runPrinterPuzzle({}); }));  // waits in the printer error window
  EXPECT_NE(fake.screenText().find("lacks \u0417 (U+0417) and \u03C9 (U+03C9)"), std::string::npos)
      << fake.screenText();
}

// Keys typed while the printout went out would otherwise close the window before it is read.
TEST_F(PrinterPuzzleTest, KeysTypedWhilePrintingDoNotCloseTheErrorWindow) {
  fake.printerFails = true;
  fake.typedWhilePrinting = "xy\r";
  fake.pushKeys("E");
  EXPECT_FALSE(run([] { runPrinterPuzzle({}); }));
  EXPECT_NE(fake.screenText().find(" PRINTER ERROR "), std::string::npos);
  EXPECT_EQ(storageState.printerPuzzleNumber, 1);

  // A key typed once the window shows closes it.
  const int depth = screenState.windowStack.windowDepth;
  fake.pushKeys(" ");
  EXPECT_TRUE(run([] { showPrinterFailure("printer not ready"); }));
  EXPECT_EQ(screenState.windowStack.windowDepth, depth);
}

// A printer command may take its time: the blinking notice is on the terminal meanwhile, not
// only in the screen memory.
TEST_F(PrinterPuzzleTest, TerminalShowsTheNoticeWhileThePrintoutGoes) {
  WatchedBackend watched;
  platform::installBackend(watched);
  watched.pushKeys("E");
  ASSERT_TRUE(run([] { runPrinterPuzzle({}); }));
  EXPECT_EQ(watched.shownWhilePrintingAt(8, 17, 40), printingNotice.substr(0, 40));
  EXPECT_FALSE(watched.printed.empty());
  platform::installBackend(fake);
}

TEST_F(PrinterPuzzleTest, UndeliveredPrintoutGivesItsNumberBack) {
  fake.printerFails = true;
  fake.pushKeys("Ex");
  EXPECT_TRUE(run([] { runPrinterPuzzle({}); }));
  EXPECT_EQ(storageState.printerPuzzleNumber, 1);
  EXPECT_EQ(readDataFile("PUZZELNR.QZ").substr(0, 3), "1\r\n");
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
}

// A destination another run holds is refused before anything is made: no number is taken, no
// word marked used, and the printer error window says why.
TEST_F(PrinterPuzzleTest, ADestinationOfAnotherRunIsRefusedBeforeANumberIsTaken) {
  fake.claimedElsewhere = "share.pdf is being written by another MAZELOGRAF (process 4711)";
  const std::string words = readDataFile("ANIMALS.RBK");
  fake.pushKeys("A");
  EXPECT_FALSE(run([] { runPrinterPuzzle({}); }));  // waits in the printer error window
  const std::string screen = fake.screenText();
  EXPECT_NE(screen.find(" PRINTER ERROR "), std::string::npos);
  EXPECT_NE(screen.find("share.pdf is being written by another MAZELOGRAF "), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("(process 4711)"), std::string::npos);
  EXPECT_TRUE(fake.printed.empty());
  EXPECT_FALSE(fs::exists(dataFile("PUZZELNR.QZ")));
  EXPECT_EQ(readDataFile("ANIMALS.RBK"), words);
}

TEST_F(PrinterPuzzleTest, SkippedNumberSaveKeepsThePrintoutAndWarns) {
  fs::create_directory(dataFile("PUZZELNR.QZ"));  // cannot be replaced by a file
  fake.pushKeys("E");
  fake.pushKey(platform::character::escape);        // skip the disk error
  EXPECT_FALSE(run([] { runPrinterPuzzle({}); }));  // waits in the data-loss warning
  EXPECT_NE(fake.screenText().find("PROBABLE LOSS OF DATA !!!"), std::string::npos);
  EXPECT_FALSE(fake.printed.empty());
  EXPECT_EQ(storageState.printerPuzzleNumber, 2);
}

}  // namespace
