// The printout as a PDF file: one page a sheet, the font embedded, the text that a PDF reader
// extracts the same words on the same lines as the text printout, the paper size from
// PAPERSIZE.

#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "layout_fixture.h"
#include "platform/print_channel/pdf_file.h"
#include "platform/print_channel/printer_channel.h"
#include "platform/text/utf8.h"
#include "print/page_layout.h"
#include "print/pdf_pages.h"
#include "settings/settings.h"
#include "storage/puzzle_numbers.h"
#include "support/command_output.h"

namespace {

using Words = std::vector<std::string>;

// Splits at any run of whitespace, so the blanks that pad a line to its columns do not count: "
// Nr:   1" gives {"Nr:", "1"}, and a blank line gives no words.
Words wordsOf(const std::string& line) {
  std::istringstream in(line);
  Words words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Each page's lines that hold any words, as their words.
std::vector<std::vector<Words>> pagesOfWords(const std::vector<std::string>& pages) {
  std::vector<std::vector<Words>> result;
  for (const std::string& page : pages) {
    std::vector<Words> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
      // Blank lines are dropped because the reader turns vertical space into its own number of
      // them.
      if (Words words = wordsOf(line); !words.empty()) lines.push_back(words);
    }
    // A page without words still adds an empty entry, so that page i stays beside sheet i in a
    // comparison.
    result.push_back(lines);
  }
  return result;
}

// Nothing follows a closing separator: "a\fb\f" gives two parts, not three. Empty parts between
// two separators are kept.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

class PdfPrintoutTest : public LayoutTest {
 protected:
  void TearDown() override {
    // The environment belongs to the whole process, so a paper size left set would reach the tests
    // that run after this one.
    unsetenv("PAPERSIZE");
    LayoutTest::TearDown();
  }

  // Prints the puzzle in PuzzleGrid to a PDF file and returns its path.
  std::string printPdf(platform::KeyChoice answerKey = platform::KeyChoice::off) {
    return printTo("printout.pdf", platform::PrinterKind::pdfFile, answerKey);
  }

  std::string printTo(const std::string& name, platform::PrinterKind kind,
                      platform::KeyChoice answerKey) {
    // Composes the puzzle first: textSheets() reads the sheets this leaves behind, so it must be
    // called after the print it is compared with.
    printLines();
    const std::string path = dataFile(name).string();
    std::string failure;
    // A failed delivery is recorded but does not stop the test; the path is returned all the same.
    EXPECT_TRUE(platform::deliverPrintout({path, kind, true, answerKey}, composedJob(), failure))
        << failure;
    return path;
  }

  static int pageCount(const std::string& pdf) {
    const std::string info = commandOutput("pdfinfo '" + pdf + "'");
    // Skips the six characters of "Pages:"; stoi passes over the blanks after it and stops at the
    // line end.
    return std::stoi(info.substr(info.find("Pages:") + 6));
  }

  // The text printout's sheets as the PDF reader should give them back.
  std::vector<std::vector<Words>> textSheets() const {
    std::vector<std::string> pages;
    for (const PrintedSheet& sheet : sheets.sheets) {
      std::string text;
      for (const PrintedLine& line : sheet) text += platform::utf8Of(line) + "\n";
      pages.push_back(text);
    }
    // Goes through the same function as the extracted pages, so both sides lose their spacing in
    // the same way.
    return pagesOfWords(pages);
  }
};

TEST_F(PdfPrintoutTest, ExtractedTextIsTheTextPrintoutSheetBySheet) {
  for (bool large : {false, true}) {
    for (int style = 1; style <= 4; ++style) {
      SCOPED_TRACE((large ? "55 x 36, style " : "10 x 10, style ") + std::to_string(style));
      // GoogleTest sets up once per test, so each round asks for a fresh fixture before it changes
      // the size and frame style.
      SetUp();
      if (large) {
        useLargePuzzle();
      } else {
        generatorState.PuzzleGrid.rows = generatorState.PuzzleGrid.columns = 10;
      }
      useFrameStyle(style);
      const std::string pdf = printPdf();
      std::vector<std::string> pages =
          split(commandOutput("pdftotext -layout '" + pdf + "' -"), '\f');
      // A last part of nothing but blanks and line ends is no page and would upset the count.
      if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();
      EXPECT_EQ(pages.size(), sheets.sheets.size());
      EXPECT_EQ(pagesOfWords(pages), textSheets());
    }
  }
}

// The size is matched as pdfinfo words it, in points of 1/72 inch: A4 is 210 mm wide, 210 / 25.4 *
// 72 = 595.276, and letter is 8.5 inches, 8.5 * 72 = 612.
struct PaperCase {
  const char* papersize;
  const char* pageSize;
};

TEST_F(PdfPrintoutTest, PagesFollowThePaperSizeAndEmbedTheFontAndTheTitle) {
  for (const PaperCase& c : {PaperCase{"a4", "595.276 x 841.89 pts (A4)"},
                             PaperCase{"letter", "612 x 792 pts (letter)"}}) {
    SCOPED_TRACE(c.papersize);
    // The 1 lets the second round overwrite the value of the first.
    setenv("PAPERSIZE", c.papersize, 1);
    const std::string pdf = printPdf();
    const std::string info = commandOutput("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Page size:       " + std::string(c.pageSize)), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           MAZELOGRAF nr 7\n"), std::string::npos) << info;
    const std::vector<std::string> fonts = split(commandOutput("pdffonts '" + pdf + "'"), '\n');
    // The first two lines are the table's heading and its rule. Without a third the loop below
    // would check nothing and pass.
    ASSERT_GT(fonts.size(), 2u);
    for (std::size_t i = 2; i < fonts.size(); ++i) {
      EXPECT_NE(fonts[i].find("DejaVuSansMono"), std::string::npos) << fonts[i];
      // The columns for embedded and subset stand side by side.
      EXPECT_NE(fonts[i].find(" yes yes "), std::string::npos) << "not embedded: " << fonts[i];
    }
  }
}

TEST_F(PdfPrintoutTest, APdfEndsWithTheAnswerKeyPageUnlessItIsTurnedOff) {
  using platform::KeyChoice;
  // Hides the fixture's sheets. The puzzle takes one page, so 2 are expected with the key and 1
  // without.
  const int sheets = 1;
  for (KeyChoice choice : {KeyChoice::unset, KeyChoice::on, KeyChoice::off}) {
    SCOPED_TRACE(static_cast<int>(choice));
    const std::string pdf = printPdf(choice);
    // For a PDF an unset choice counts as on.
    const bool keyed = choice != KeyChoice::off;
    EXPECT_EQ(pageCount(pdf), sheets + (keyed ? 1 : 0));
    const std::vector<std::string> pages =
        split(commandOutput("pdftotext -layout '" + pdf + "' -"), '\f');
    EXPECT_EQ(pages[0].find("answer key"), std::string::npos);
    if (keyed) {
      EXPECT_NE(pages[1].find("MAZELOGRAF nr 7: answer key"), std::string::npos) << pages[1];
    }
  }
}

TEST_F(PdfPrintoutTest, TextEndsWithTheKeySheetOnlyWhenItIsTurnedOn) {
  using platform::KeyChoice;
  for (KeyChoice choice : {KeyChoice::unset, KeyChoice::on, KeyChoice::off}) {
    SCOPED_TRACE(static_cast<int>(choice));
    // Each round starts without the file, so what is read back was written with this choice.
    std::filesystem::remove(dataFile("printout.txt"));
    printTo("printout.txt", platform::PrinterKind::textFile, choice);
    const platform::PrintJob job = composedJob();
    // For a text file an unset choice counts as off, the reverse of the PDF. The key follows the
    // text directly, with nothing in between.
    EXPECT_EQ(readDataFile("printout.txt"),
              choice == KeyChoice::on ? job.text + job.keyText : job.text);
  }
}

}  // namespace
