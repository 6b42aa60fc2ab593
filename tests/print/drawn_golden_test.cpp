// The drawn pages of a printout (its pages, its key page, the key drawn into an area, the
// worksheet, the worksheet's key on its page and in an area) and the puzzle for a web page, call
// for call against a copy kept in tests/print/golden.

#include <cstdio>
#include <functional>
#include <string>

#include "fakes/recording_canvas.h"
#include "generator/generator_state.h"
#include "layout_fixture.h"
#include "print/page_layout.h"

namespace {

// Three decimals are kept for positions, sizes and greys alike, so 40 reads 40.000 and a
// difference that rounds away does not fail the comparison.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

std::string point(platform::PagePoint at) { return number(at.x) + " " + number(at.y); }

// Every call the canvas kept, one a line, texts first, then outlines, then lines.
std::string listing(const platform::RecordingCanvas& canvas) {
  // Calls of one kind stay in the order of the canvas's own list; how texts and lines alternated
  // while drawing is not part of the listing.
  std::string out = "pages " + std::to_string(canvas.pageCount) + "\n";
  for (const platform::DrawnText& t : canvas.texts) {
    // The brackets make blanks at either end of a text visible in a comparison.
    out += "text " + std::to_string(t.page) + " " + point(t.at) + " " + number(t.size) + " " +
           number(t.grey) + " [" + t.text + "]\n";
  }
  for (const platform::DrawnOutline& o : canvas.outlines) {
    out += "outline " + std::to_string(o.page) + " " + point(o.from) + " " + point(o.to) + " " +
           number(o.radius) + " " + number(o.lineWidth) + "\n";
  }
  for (const platform::DrawnLine& l : canvas.lines) {
    out += "line " + std::to_string(l.page) + " " + point(l.from) + " " + point(l.to) + " " +
           number(l.lineWidth) + "\n";
  }
  return out;
}

// An empty draw function leaves the canvas untouched and its listing still goes out, so a job
// without that drawing keeps the section in its place.
std::string drawn(const std::function<void(platform::PageCanvas&)>& draw) {
  platform::RecordingCanvas canvas;
  if (draw) draw(canvas);
  return listing(canvas);
}

std::string pagePuzzleListing(const platform::PagePuzzle& page) {
  std::string out =
      "number " + std::to_string(page.number) + "\ndescription " + page.description + "\n";
  for (const std::string& row : page.rows) out += "row [" + row + "]\n";
  for (const platform::PageWord& w : page.words) {
    out += "word " + w.text + " " + std::to_string(w.firstRow) + " " +
           std::to_string(w.firstColumn) + " " + std::to_string(w.lastRow) + " " +
           std::to_string(w.lastColumn) + "\n";
  }
  out += "remaining " + page.remainingLetters + "\n";
  for (const std::string& word : page.messageWords) out += "message " + word + "\n";
  return out;
}

std::string jobListing(const platform::PrintJob& job) {
  std::string out = "title " + job.title + "\n== pages\n" + drawn(job.drawPages) + "== key page\n" +
                    drawn(job.drawKeyPage) + "== key in area\n";
  // The lambda handed over is itself not empty even when job.drawKeyIn is, so the check in drawn
  // does not cover this case and is made again inside.
  out += drawn([&job](platform::PageCanvas& canvas) {
    if (job.drawKeyIn) job.drawKeyIn(canvas, {40, 300, 250, 250});
  });
  out += "== worksheet\n" + drawn(job.drawWorksheet) + "== worksheet key\n" +
         drawn(job.drawWorksheetKey) + "== worksheet key in area\n";
  out += drawn([&job](platform::PageCanvas& canvas) {
    if (job.drawWorksheetKeyIn) job.drawWorksheetKeyIn(canvas, {40, 300, 250, 250});
  });
  out += "== web page\n" + pagePuzzleListing(job.page);
  return out;
}

TEST_F(LayoutTest, DrawnPagesAreCallForCallAsKept) {
  const struct {
    const char* name;
    std::function<void()> arrange;
  } cases[] = {
      {"fruit.drawing", [] {}},
      {"random-filler-ascii-frame.drawing",
       [this] {
         useFrameStyle(3);
         setMessageWords({});
         generatorState.PuzzleGrid.messageSubjectDescription = " ";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once before the test body; running it again puts the
    // FRUIT puzzle back after the changes of the case before.
    SetUp();
    // The changes must come before printLines, which composes the job that composedJob hands out.
    c.arrange();
    printLines();
    // A copy that cannot be opened reads as an empty string and fails here, because a listing has
    // at least its title line.
    EXPECT_EQ(jobListing(composedJob()), goldenCopy(c.name));
  }
}

}  // namespace
