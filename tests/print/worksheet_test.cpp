// The worksheet drawn on a recording canvas: letter sizes on A4 and letter paper, everything
// inside the margins from the smallest to the largest grid, no solution on the pupil's pages and
// the solution on the key, the frame as lines, marks of words on neighbouring parallel lines
// apart, the blanks for name and date, the line on the directions, writing lines made to fit, a
// key in a quarter page, and what does not fit on a continued page.

#include "print/worksheet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fakes/recording_canvas.h"
#include "generator/generator_state.h"
#include "layout_fixture.h"
#include "print/page_layout.h"
#include "print/pdf_pages.h"

namespace {

using platform::RecordingCanvas;

// Sizes are in points of 1/72 inch: letter's 612 is 8.5 x 72 and A4's 595.276 is 210 / 25.4 x 72.
struct Paper {
  const char* name;
  double width, height;
};
constexpr Paper a4{"A4", 595.276, 841.89};
constexpr Paper letter{"letter", 612, 792};
constexpr Paper a5{"A5", 419.528, 595.276};

class WorksheetTest : public LayoutTest {
 protected:
  // The worksheet of the puzzle in the grid and its key, on the paper.
  RecordingCanvas draw(const Paper& paper) {
    printLines();
    const platform::PrintJob job = composedJob();
    RecordingCanvas canvas;
    canvas.width = paper.width;
    canvas.height = paper.height;
    job.drawWorksheet(canvas);
    // Counted before the key goes on the same canvas, so pages up to pupilPages are the pupil's
    // and the key starts at pupilPages + 1.
    pupilPages = canvas.pageCount;
    job.drawWorksheetKey(canvas);
    return canvas;
  }
  // Sets up a synthetic rows x columns grid of letters with a few hidden words.
  static void useGrid(int rows, int columns) {
    // Only the size and the letters change here; the hidden words and their cells stay as they
    // were set up before the call.
    PuzzleRecord& grid = generatorState.PuzzleGrid;
    grid.rows = static_cast<std::int16_t>(rows);
    grid.columns = static_cast<std::int16_t>(columns);
    grid.cellCount = static_cast<std::int16_t>(rows * columns);
    // Cells count from 1. Cell 1 gets 'A' + 7, an H; cell 3 gets 'A' + 21, a V, made a small v
    // because its number divides by 3.
    for (int i = 1; i <= grid.cellCount; ++i)
      grid.cells[i] = static_cast<std::int16_t>('A' + (i * 7) % 26 + (i % 3 == 0 ? 32 : 0));
  }
  // The letter size of the grid's letters: the most common size on the first page.
  static double gridLetterSize(const RecordingCanvas& canvas) {
    // Takes the maximum over the texts of a single byte on page 1, wherever they stand, and gives
    // 0 if there are none.
    double largest = 0;
    for (const platform::DrawnText& text : canvas.texts)
      if (text.page == 1 && text.text.size() == 1) largest = std::max(largest, text.size);
    return largest;
  }
  // Gives one size for each match of a drawn text with a hidden word, on the key's pages too. The
  // text must be the whole word, and the words' slots run from 1. A word listed twice and drawn
  // twice would give four sizes.
  static std::vector<double> wordSizes(const RecordingCanvas& canvas) {
    std::vector<double> sizes;
    for (const platform::DrawnText& text : canvas.texts) {
      for (int i = 1; i <= generatorState.PuzzleGrid.hiddenWordCount; ++i)
        if (text.text == generatorState.PuzzleGrid.hiddenWords[i].text.str())
          sizes.push_back(text.size);
    }
    return sizes;
  }
  // Holds the count of the latest draw, so read it only after that call.
  int pupilPages = 0;
};

TEST_F(WorksheetTest, A12By12GridGetsLettersOf16To24PointsAndWordsOfAtLeast11) {
  for (const Paper& paper : {a4, letter}) {
    SCOPED_TRACE(paper.name);
    const RecordingCanvas canvas = draw(paper);
    const double letters = gridLetterSize(canvas);
    EXPECT_GE(letters, 16);
    EXPECT_LE(letters, 24);
    const std::vector<double> sizes = wordSizes(canvas);
    // The puzzle hides 25 words. A word left out of the list, or drawn again as a text of its own
    // on the key, would change this count.
    ASSERT_EQ(sizes.size(), 25u);
    for (double size : sizes) {
      EXPECT_GE(size, 11);
      EXPECT_LE(size, letters);
    }
    EXPECT_EQ(pupilPages, 1);
  }
}

struct GridSize {
  int rows, columns;
};

TEST_F(WorksheetTest, GridAndWordsStayInsideTheMarginsFromTheSmallestToTheLargestGrid) {
  for (const GridSize size : {GridSize{8, 5}, GridSize{5, 8}, GridSize{12, 12}, GridSize{20, 30},
                              GridSize{36, 55}, GridSize{55, 36}}) {
    SCOPED_TRACE(std::to_string(size.rows) + " x " + std::to_string(size.columns));
    // The largest grids hold a list of 400 words.
    if (size.rows * size.columns > 1000) useLargePuzzle();
    // Comes after useLargePuzzle so that this case's rows, columns and letters are the ones drawn.
    // Only 36 x 55 and 55 x 36, with 1980 cells, pass the limit of 1000.
    useGrid(size.rows, size.columns);
    for (const Paper& paper : {a4, letter}) {
      const RecordingCanvas canvas = draw(paper);
      const double right = paper.width - pageMarginPoints, bottom = paper.height - pageMarginPoints;
      for (const platform::DrawnText& text : canvas.texts) {
        // Reckons one advance, scaled by the letter size, for each byte of the text, so a
        // character stored in several bytes counts as several.
        const double width =
            canvas.metrics.advance * text.size * static_cast<double>(text.text.size());
        EXPECT_GE(text.at.x, pageMarginPoints - 1e-6) << text.text;
        EXPECT_LE(text.at.x + width, right + 1e-6) << text.text;
        // The baseline is at.y and y grows downwards, so the top of the letters lies boxTop times
        // the size above it. At the foot of the page the baseline itself is held to the margin.
        EXPECT_GE(text.at.y - canvas.metrics.boxTop * text.size, pageMarginPoints - 1e-6);
        EXPECT_LE(text.at.y, bottom + 1e-6) << text.text;
      }
      for (const platform::DrawnLine& line : canvas.lines) {
        for (platform::PagePoint end : {line.from, line.to}) {
          EXPECT_GE(end.x, pageMarginPoints - 1e-6);
          EXPECT_LE(end.x, right + 1e-6);
          EXPECT_LE(end.y, bottom + 1e-6);
        }
      }
      for (double word : wordSizes(canvas)) EXPECT_GE(word, 8);
      // Shrinking the list to fit must not lose a word: each hidden word still has to be drawn.
      EXPECT_EQ(wordSizes(canvas).size(),
                static_cast<std::size_t>(generatorState.PuzzleGrid.hiddenWordCount));
    }
  }
}

// Looks for the part inside a single drawn text, so a phrase split over two texts is not found.
// Both page numbers are included in the range.
bool drawnOn(const RecordingCanvas& canvas, int firstPage, int lastPage, const std::string& part) {
  return std::any_of(canvas.texts.begin(), canvas.texts.end(), [&](const platform::DrawnText& t) {
    return t.page >= firstPage && t.page <= lastPage && t.text.find(part) != std::string::npos;
  });
}

TEST_F(WorksheetTest, ThePupilsPageHasNoSolutionAndTheKeyHasIt) {
  const RecordingCanvas canvas = draw(a4);
  EXPECT_TRUE(drawnOn(canvas, 1, 1, "FRUIT   MAZELOGRAF nr 7"));
  EXPECT_TRUE(drawnOn(canvas, 1, 1, "Name:"));
  EXPECT_TRUE(drawnOn(canvas, 1, 1, "Date:"));
  EXPECT_TRUE(drawnOn(canvas, 1, 1, "The remaining letters form 3 other words from the subject"));
  // These are the message words, the puzzle's solution. They must be absent from all the pupil's
  // pages and present on the first page of the key.
  for (const char* word : {"RAISIN", "PRUNE", "SLOE"}) {
    EXPECT_FALSE(drawnOn(canvas, 1, pupilPages, word)) << word;
    EXPECT_TRUE(drawnOn(canvas, pupilPages + 1, pupilPages + 1, word)) << word;
  }
  EXPECT_FALSE(drawnOn(canvas, 1, pupilPages, "solution"));
  EXPECT_TRUE(drawnOn(canvas, pupilPages + 1, pupilPages + 1, "MAZELOGRAF nr 7: answer key"));
  // One writing line a message word, as long as the word.
  std::vector<double> writing;
  // Picks the writing lines by being level, in the lower part of the page and thinner than a
  // point. The frame and the blanks for name and date must fall outside this, or the count of 3
  // fails.
  for (const platform::DrawnLine& line : canvas.lines)
    if (line.page == 1 && line.from.y == line.to.y && line.to.y > 500 && line.lineWidth < 1)
      writing.push_back(line.to.x - line.from.x);
  ASSERT_EQ(writing.size(), 3u);
  // RAISIN, PRUNE and SLOE have 6, 5 and 4 letters, so the length per letter must agree: a line of
  // 60 points for RAISIN means 50 for PRUNE and 40 for SLOE.
  EXPECT_NEAR(writing[0] / 6, writing[1] / 5, 1e-6);
  EXPECT_NEAR(writing[0] / 6, writing[2] / 4, 1e-6);
}

TEST_F(WorksheetTest, TheFrameIsDrawnAsLinesAndTheKeyMarksEveryWordAtTheSameScale) {
  const RecordingCanvas canvas = draw(a4);
  // A vertical box-drawing character in a text would mean that the frame was still set in
  // characters.
  for (const platform::DrawnText& text : canvas.texts)
    EXPECT_EQ(text.text.find("\u2502"), std::string::npos) << text.text;
  const auto framesOn = [&](int page) {
    return std::count_if(canvas.lines.begin(), canvas.lines.end(),
                         [&](const platform::DrawnLine& line) { return line.page == page; });
  };
  // Page 1 also has blanks and writing lines, so 4 is a minimum there. The key on page 2 has the
  // four sides of the frame and no other line.
  EXPECT_GE(framesOn(1), 4);
  EXPECT_EQ(framesOn(2), 4);
  // One outline for each hidden word, all on the key: an outline on page 1 would give the pupil
  // the answer.
  EXPECT_EQ(canvas.outlines.size(), 25u);
  for (const platform::DrawnOutline& mark : canvas.outlines) EXPECT_EQ(mark.page, 2);
  double keyLetters = 0;
  for (const platform::DrawnText& text : canvas.texts)
    if (text.page == 2 && text.text.size() == 1) keyLetters = std::max(keyLetters, text.size);
  EXPECT_DOUBLE_EQ(keyLetters, gridLetterSize(canvas));
}

TEST_F(WorksheetTest, WhatDoesNotFitTheFirstPageGoesOnAContinuedPage) {
  useLargePuzzle();
  const RecordingCanvas canvas = draw(a4);
  EXPECT_GT(pupilPages, 1);
  EXPECT_TRUE(drawnOn(canvas, 2, 2, "MAZELOGRAF nr 7 (Continued)"));
  EXPECT_TRUE(drawnOn(canvas, 2, 2, "Name:")) << "the continued page is the pupil's too";
  EXPECT_LT(gridLetterSize(canvas), 14);
  // The long list comes down to exactly 8 points, the smallest size the margin test accepts, and
  // what is left over moves to the next page.
  for (double size : wordSizes(canvas)) EXPECT_EQ(size, 8);
}

// The blank after a label: the line along the label's baseline that starts after it.
double blankAfter(const RecordingCanvas& canvas, int page, const std::string& label) {
  // The baselines compare exactly, so label and line must be drawn with the same y. With both
  // labels on one line, the blank of "Name:" has to be drawn before that of "Date:", as the first
  // line found to the right wins.
  for (const platform::DrawnText& text : canvas.texts) {
    if (text.page != page || text.text != label) continue;
    for (const platform::DrawnLine& line : canvas.lines) {
      if (line.page == page && line.from.y == text.at.y && line.to.y == text.at.y &&
          line.from.x > text.at.x)
        return line.to.x - line.from.x;
    }
  }
  // A label or blank that is not found counts as length 0, which fails the six-centimetre check.
  return 0;
}

// Gives the first match in drawing order on page 1, and 0 when the label is not there.
double baselineOf(const RecordingCanvas& canvas, const std::string& label) {
  for (const platform::DrawnText& text : canvas.texts)
    if (text.page == 1 && text.text == label) return text.at.y;
  return 0;
}

TEST_F(WorksheetTest, NameAndDateHaveBlanksOfSixCentimetresOnTwoLinesWhereThePageIsNarrow) {
  // About 170.08 points. Two such blanks take 340.16, which leaves some 79 points of A5's width
  // for margins, labels and gaps, but about 272 on letter paper.
  const double sixCentimetres = 6 * 72 / 2.54;
  for (const Paper& paper : {a4, letter, a5}) {
    SCOPED_TRACE(paper.name);
    const RecordingCanvas canvas = draw(paper);
    EXPECT_GE(blankAfter(canvas, 1, "Name:"), sixCentimetres);
    EXPECT_GE(blankAfter(canvas, 1, "Date:"), sixCentimetres);
    const bool twoLines = baselineOf(canvas, "Date:") > baselineOf(canvas, "Name:");
    EXPECT_EQ(twoLines, std::string(paper.name) == "A5");
  }
}

TEST_F(WorksheetTest, ALineUnderTheGridNamesTheDirectionsWhenTheyAreNotAllEight) {
  struct Case {
    const char* set;
    std::string sentence;
  };
  // The arrows follow a fixed order, clockwise from right, whatever the order in the set:
  // "N,S,W,NW" gives down, left, up-left, up. All eight directions give an empty sentence.
  for (const Case& c :
       {Case{"easy", "Words run \u2192 and \u2193."},
        Case{"medium", "Words run \u2192, \u2198, \u2193 and \u2197."},
        Case{"W", "Words run \u2190."},
        Case{"N,S,W,NW", "Words run \u2193, \u2190, \u2196 and \u2191."}, Case{"hard", ""}}) {
    SCOPED_TRACE(c.set);
    // Only the rule changes and the puzzle is not made again, so the sentence comes from the rule
    // and not from how the words lie. The set must parse, as the result is dereferenced unchecked.
    generatorState.PuzzleGrid.rules.directions = *parseDirectionSet(c.set);
    EXPECT_EQ(directionsSentence(generatorState.PuzzleGrid.rules.directions), c.sentence);
    const RecordingCanvas canvas = draw(a4);
    EXPECT_EQ(drawnOn(canvas, 1, 1, "Words run"), !c.sentence.empty());
    if (c.sentence.empty()) continue;
    EXPECT_TRUE(drawnOn(canvas, 1, 1, c.sentence));
    // Under the grid, above the words.
    const double under = baselineOf(canvas, c.sentence);
    EXPECT_GT(under, baselineOf(canvas, "O")) << "the grid's last row holds an O";
    EXPECT_LT(under, baselineOf(canvas, "APPLE"));
  }
}

// Thirty message words need rows of writing lines that would spill onto a page of their own: they
// are drawn smaller on the first page, still each as long as its word.
TEST_F(WorksheetTest, WritingLinesThatWouldSpillAloneShrinkOntoTheFirstPage) {
  std::vector<std::string> message;
  for (const char* word : {"RAISIN", "PRUNE", "SLOE", "APPLE", "CHERRY", "LEMON", "MANGO", "PEAR",
                           "LIME", "DATE", "OLIVE", "GRAPE", "PLUM", "KIWI", "FIG"}) {
    message.push_back(word);
    message.push_back(word);
  }
  setMessageWords(message);
  for (const Paper& paper : {a4, letter}) {
    SCOPED_TRACE(paper.name);
    const RecordingCanvas canvas = draw(paper);
    EXPECT_EQ(pupilPages, 1);
    std::vector<double> writing;
    // Here the thickness alone tells writing lines from other level lines, so a blank or frame
    // side thinner than 0.75 would upset the count of 30.
    for (const platform::DrawnLine& line : canvas.lines)
      if (line.page == 1 && line.from.y == line.to.y && line.lineWidth < 0.75)
        writing.push_back(line.to.x - line.from.x);
    ASSERT_EQ(writing.size(), 30u);
    EXPECT_NEAR(writing[0] / 6, writing[2] / 5, 1e-6);
  }
}

TEST_F(WorksheetTest, FourKeysShareAPageEachInsideItsArea) {
  printLines();
  const platform::PrintJob job = composedJob();
  RecordingCanvas canvas;
  // The test opens the page itself, because the key is drawn into an area of a page already begun.
  canvas.startPage();
  // The area lies away from the page's corner, so a key placed from the page margins would fail
  // the left and top checks.
  const platform::PageArea area{300, 420, 250, 360};
  job.drawWorksheetKeyIn(canvas, area);
  EXPECT_TRUE(drawnOn(canvas, 1, 1, "MAZELOGRAF nr 7: answer key"));
  EXPECT_TRUE(drawnOn(canvas, 1, 1, "RAISIN"));
  EXPECT_EQ(canvas.outlines.size(), 25u);
  for (const platform::DrawnText& text : canvas.texts) {
    const double width = canvas.metrics.advance * text.size * static_cast<double>(text.text.size());
    EXPECT_GE(text.at.x, area.left - 1e-6) << text.text;
    EXPECT_LE(text.at.x + width, area.left + area.width + 1e-6) << text.text;
    EXPECT_GE(text.at.y - canvas.metrics.boxTop * text.size, area.top - 1e-6) << text.text;
    EXPECT_LE(text.at.y, area.top + area.height + 1e-6) << text.text;
  }
}

// Projects p on the segment as a fraction t, 0 at from and 1 at to, clamped so that a point past
// an end is measured to that end. For (0,0) to (10,0) and p (12,5), t is 1.2, cut to 1, and the
// distance is about 5.39. The ends must differ, or the division is by zero.
double distanceToSegment(platform::PagePoint p, const platform::DrawnOutline& s) {
  const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
  const double t =
      std::clamp(((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - (s.from.x + t * dx), p.y - (s.from.y + t * dy));
}

TEST_F(WorksheetTest, MarksOfWordsOnNeighbouringParallelLinesStayApart) {
  // Two words side by side on each kind of line of the 12 x 12 grid: its cells, from 1, by rows.
  struct Placed {
    int firstCell, lastCell, step;
  };
  // A cell's number is (row - 1) x 12 + column, so step 1 goes right, 12 down, 13 down and right,
  // 11 down and left. Three letters end two steps on: 61 + 2 x 13 = 87, row 8, column 3.
  const Placed pairs[][2] = {
      {{1, 3, 1}, {13, 15, 1}},         // rows
      {{30, 54, 12}, {31, 55, 12}},     // columns
      {{61, 87, 13}, {62, 88, 13}},     // diagonals
      {{100, 122, 11}, {101, 123, 11}}  // the other diagonals
  };
  // Eight words of three letters, to match the three cells of each placement. The loop then puts
  // its own cells in slots 1 to 8, a pair in slots next to each other.
  setHiddenWords({"APP", "APP", "APP", "APP", "APP", "APP", "APP", "APP"});
  int slot = 1;
  for (const auto& pair : pairs) {
    for (const Placed& word : pair) {
      HiddenWord& hidden = generatorState.PuzzleGrid.hiddenWords[slot++];
      hidden.firstCell = static_cast<std::int16_t>(word.firstCell);
      hidden.lastCell = static_cast<std::int16_t>(word.lastCell);
      hidden.step = static_cast<std::int16_t>(word.step);
    }
  }
  for (const Paper& paper : {a4, letter}) {
    SCOPED_TRACE(paper.name);
    const RecordingCanvas canvas = draw(paper);
    ASSERT_EQ(canvas.outlines.size(), 8u);
    // Outlines are expected in slot order, so i and i + 1 are the two words of a pair.
    for (std::size_t i = 0; i < 8; i += 2) {
      const platform::DrawnOutline& a = canvas.outlines[i];
      const platform::DrawnOutline& b = canvas.outlines[i + 1];
      // The shortest way between two segments that do not cross starts at an end of one of them,
      // so measuring the four ends is enough.
      const double distance = std::min({distanceToSegment(a.from, b), distanceToSegment(a.to, b),
                                        distanceToSegment(b.from, a), distanceToSegment(b.to, a)});
      EXPECT_GT(distance, a.radius + b.radius + (a.lineWidth + b.lineWidth) / 2)
          << "pair " << i / 2;
    }
  }
}

}  // namespace
