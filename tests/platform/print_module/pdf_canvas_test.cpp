// Pieces of text drawn in one go, a run for each grey, land where the same pieces drawn one by one
// do: a PDF reader finds the same characters in the same boxes.

#include "platform/print_module/pdf_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/command_output.h"
#include "support/temporary_drive.h"

namespace {

struct FoundWord {
  double xMin, yMin, xMax, yMax;
  std::string text;
};

class PdfCanvasTest : public TemporaryDrive {
 protected:
  // The words that pdftotext finds in the PDF, with their boxes, in reading order.
  std::vector<FoundWord> wordsOf(platform::PdfCanvas& canvas, platform::StringSink& pdf,
                                 const std::string& name) {
    std::string failure;
    EXPECT_TRUE(canvas.finish(failure)) << failure;
    std::ofstream(host(name), std::ios::binary) << pdf.bytes();
    const std::string boxes = commandOutput("pdftotext -bbox '" + host(name).string() + "' -");
    const std::string number = "\"([0-9.]+)\"";
    const std::regex word("<word xMin=" + number + " yMin=" + number + " xMax=" + number +
                          " yMax=" + number + ">([^<]*)</word>");
    std::vector<FoundWord> words;
    for (auto match = std::sregex_iterator(boxes.begin(), boxes.end(), word);
         match != std::sregex_iterator(); ++match) {
      words.push_back({std::stod((*match)[1]), std::stod((*match)[2]), std::stod((*match)[3]),
                       std::stod((*match)[4]), (*match)[5]});
    }
    return words;
  }
};

TEST_F(PdfCanvasTest, PiecesDrawnInOneGoLandWhereEachDrawnAloneDoes) {
  std::string failure;
  if (!platform::PdfCanvas::hasFont(failure)) GTEST_SKIP() << failure;
  // Two rows of a grid, letters a cell apart with gaps, a capital with a diaeresis among them.
  struct Piece {
    double x, y;
    const char* text;
    double grey;
  };
  const std::vector<Piece> pieces = {{100, 100, "Q", 0},        {140, 100, "W", 0.55},
                                     {180, 100, "\xc3\x84", 0}, {260, 100, "Z", 0.55},
                                     {100, 140, "M", 0.55},     {220, 140, "I", 0}};
  platform::StringSink alonePdf, togetherPdf;
  platform::PdfCanvas alone(400, 200, alonePdf), together(400, 200, togetherPdf);
  alone.startPage();
  together.startPage();
  std::vector<platform::PlacedText> row;
  for (const Piece& piece : pieces) {
    alone.drawText({piece.x, piece.y}, 20, piece.text, piece.grey);
    row.push_back({{piece.x, piece.y}, piece.text, piece.grey});
  }
  together.drawTexts(row, 20);
  const std::vector<FoundWord> expected = wordsOf(alone, alonePdf, "alone.pdf");
  const std::vector<FoundWord> found = wordsOf(together, togetherPdf, "together.pdf");
  ASSERT_EQ(expected.size(), pieces.size());
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(found[i].text, expected[i].text);
    // Cairo writes a run's glyph places to a thousandth of the letter size.
    EXPECT_NEAR(found[i].xMin, expected[i].xMin, 0.02);
    EXPECT_NEAR(found[i].xMax, expected[i].xMax, 0.02);
    EXPECT_NEAR(found[i].yMin, expected[i].yMin, 0.02);
  }
}

}  // namespace
