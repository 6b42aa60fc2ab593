// The answer keys a set keeps for its end are drawn from a small record of the puzzle: they are
// the keys the printout's own composition draws, in the look the printout had, even when the
// settings changed before the set's end.

#include "print/kept_key.h"

#include <gtest/gtest.h>

#include "fakes/recording_canvas.h"
#include "generator/generator_state.h"
#include "layout_fixture.h"
#include "print/answer_key.h"
#include "print/page_settings.h"
#include "print/pdf_pages.h"
#include "print/worksheet.h"
#include "settings/settings.h"

namespace {

// What a canvas recorded, to compare two drawings whole.
std::string recorded(const platform::RecordingCanvas& canvas) {
  std::string text = std::to_string(canvas.pageCount);
  for (const platform::DrawnText& drawn : canvas.texts)
    text += "|" + drawn.text + "@" + std::to_string(drawn.at.x) + "," + std::to_string(drawn.at.y) +
            "," + std::to_string(drawn.size) + "," + std::to_string(drawn.grey);
  for (const platform::DrawnOutline& outline : canvas.outlines)
    text += "|o" + std::to_string(outline.from.x) + "," + std::to_string(outline.to.y) + "," +
            std::to_string(outline.radius);
  return text;
}

class KeptKeyTest : public LayoutTest {};

TEST_F(KeptKeyTest, AKeptKeyIsDrawnAsThePrintoutComposedItInItsOwnLook) {
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large);
    if (large) useLargePuzzle();
    useFrameStyle(2);
    printLines();
    const PuzzleRecord& puzzle = generatorState.PuzzleGrid;
    const PageSettings printedOn = currentPageSettings();
    const AnswerKey key = composeAnswerKey(printedOn, puzzle, "7");
    const WorksheetPuzzle sheet = composeWorksheet(printedOn, puzzle, "7", "", key);
    platform::RecordingCanvas page, area, worksheet, worksheetArea;
    drawAnswerKeyPage(key, sheetGeometry(sheets.sheets, page), page);
    drawAnswerKeyIn(key, area, {20, 30, 250, 300});
    drawWorksheetKeyPage(sheet, worksheet);
    drawWorksheetKeyIn(sheet, worksheetArea, {20, 30, 250, 300});

    useFrameStyle(3);  // changed before the set's end
    settings.paperWidth = 132;
    platform::RecordingCanvas keptPage, keptArea, keptWorksheet, keptWorksheetArea;
    job.drawKeyPage(keptPage);
    job.drawKeyIn(keptArea, {20, 30, 250, 300});
    job.drawWorksheetKey(keptWorksheet);
    job.drawWorksheetKeyIn(keptWorksheetArea, {20, 30, 250, 300});
    EXPECT_EQ(recorded(keptPage), recorded(page));
    EXPECT_EQ(recorded(keptArea), recorded(area));
    EXPECT_EQ(recorded(keptWorksheet), recorded(worksheet));
    EXPECT_EQ(recorded(keptWorksheetArea), recorded(worksheetArea));
    settings.paperWidth = 80;
  }
}

}  // namespace
