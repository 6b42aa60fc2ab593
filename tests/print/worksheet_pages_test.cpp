// Worksheets of real puzzles on the papers a class prints on: over 40 seeds a page headed
// "(Continued)" is never all but empty, as when one writing line spills onto it.

#include <algorithm>
#include <string>

#include "fakes/recording_canvas.h"
#include "generator/generate.h"
#include "platform/random/random.h"
#include "print/page_layout.h"
#include "print/page_settings.h"
#include "print/pdf_pages.h"
#include "sample_subjects.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/word_file.h"

namespace {

using platform::RecordingCanvas;

struct Paper {
  const char* name;
  double width, height;
};

class WorksheetPagesTest : public SampleSubjectsTest {};

// How far down the page its lowest text or line reaches, from the top margin.
double filledHeight(const RecordingCanvas& canvas, int page) {
  double lowest = pageMarginPoints;
  for (const platform::DrawnText& text : canvas.texts)
    if (text.page == page) lowest = std::max(lowest, text.at.y);
  for (const platform::DrawnLine& line : canvas.lines)
    if (line.page == page) lowest = std::max({lowest, line.from.y, line.to.y});
  return lowest - pageMarginPoints;
}

TEST_F(WorksheetPagesTest, NoContinuedPageIsAllButEmptyOverFortySeedsOnA4LetterAndA5) {
  const Paper papers[] = {{"A4", 595.276, 841.89}, {"letter", 612, 792}, {"A5", 419.528, 595.276}};
  ASSERT_FALSE(loadWordFile(1).fileSkipped);  // ANIMALS
  const PuzzleRequest animals{
      settings.printerRows, settings.printerColumns, settings.emptyCellPercentage, {}, 1};
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    platform::seedRandom(seed);
    openWindow({5, 13, 50, 21, 2, "MAZELOGRAF PRINTER PUZZLE", "Just a moment please."});
    const Generation made = generatePuzzle(animals);
    closeWindow();
    ASSERT_TRUE(made.made);
    const platform::PrintJob job =
        composePrintout(made.PuzzleGrid, static_cast<int>(seed), currentPageSettings());
    for (const Paper& paper : papers) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << paper.name);
      RecordingCanvas canvas;
      canvas.width = paper.width;
      canvas.height = paper.height;
      job.drawWorksheet(canvas);
      const double textHeight = paper.height - 2 * pageMarginPoints;
      for (int page = 2; page <= canvas.pageCount; ++page)
        EXPECT_GE(filledHeight(canvas, page), textHeight / 4) << "page " << page;
    }
  }
}

}  // namespace
