// The answer key read back from what was printed: in the text key exactly the cells of the hidden
// words keep their letters, and on the key page each hidden word has one outline, from the centre
// of its first letter to the centre of its last, over puzzles that use all eight directions.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fakes/recording_canvas.h"
#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "layout_fixture.h"
#include "platform/random/random.h"
#include "print/printer_puzzle.h"
#include "sample_subjects.h"
#include "settings/settings.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"

namespace {

using platform::DrawnText;

// The cells of every hidden word, from the generator's table of first cell, last cell and step.
std::set<int> hiddenWordCells() {
  std::set<int> cells;
  for (int i = 1; i <= generatorState.PuzzleGrid.hiddenWordCount; ++i) {
    const HiddenWord& word = generatorState.PuzzleGrid.hiddenWords[i];
    for (int cell = word.firstCell;; cell += word.step) {
      cells.insert(cell);
      if (cell == word.lastCell) break;
    }
  }
  return cells;
}

std::u32string codePoints(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += c;
    i += static_cast<std::size_t>(length);
  }
  return out;
}

class AnswerKeyTest : public SampleSubjectsTest {
 protected:
  int margin() const { return (settings.paperWidth - 2 * generatorState.PuzzleGrid.columns) / 2; }

  // Prints a puzzle of FRUIT; the grid's rows as the text key shows them.
  std::vector<std::string> textKeyRows() {
    fake.printed.clear();
    fake.printedKeys.clear();
    fake.pages = {};
    fake.pushKeys("E");
    EXPECT_TRUE(run([] { runPrinterPuzzle({}); }));
    const std::vector<std::string> lines = splitLines(fake.printedKeys);
    const std::string heading = lines[1].substr(lines[1].find_first_not_of(' '));
    EXPECT_EQ(
        heading.substr(0, heading.find_last_not_of(' ') + 1),
        "MAZELOGRAF nr " + std::to_string(storageState.printerPuzzleNumber - 1) + ": answer key");
    const std::size_t rows = static_cast<std::size_t>(generatorState.PuzzleGrid.rows);
    EXPECT_EQ(lines.size(), rows + 7);  // ..., the bottom edge, the form feed, nothing after
    EXPECT_EQ(lines[rows + 5], "\x0C");
    // The same frame as the printout's.
    const std::vector<std::string> printed = splitLines(fake.printed);
    EXPECT_EQ(lines[3], printed[5]);
    EXPECT_EQ(lines[rows + 4], printed[rows + 6]);
    return {lines.begin() + 4, lines.begin() + 4 + static_cast<long>(rows)};
  }

  // The black lines of the key page that carry grid rows, top to bottom.
  std::vector<DrawnText> keyPageRows() const {
    std::vector<DrawnText> rows;
    for (const DrawnText& text : fake.pages.texts) {
      const std::u32string characters = codePoints(text.text);
      if (text.page == fake.pages.pageCount && text.grey == 0 &&
          characters.size() > static_cast<std::size_t>(margin()) &&
          characters[static_cast<std::size_t>(margin())] == U'\u2502')
        rows.push_back(text);
    }
    return rows;
  }

  // The centre of grid cell `cell` as drawn on the key page, with the letter drawn there.
  platform::PagePoint centreOf(int cell, const std::vector<DrawnText>& rows,
                               char32_t& letter) const {
    const DrawnText& row =
        rows[static_cast<std::size_t>((cell - 1) / generatorState.PuzzleGrid.columns)];
    const int character = margin() + 2 * ((cell - 1) % generatorState.PuzzleGrid.columns + 1);
    letter = codePoints(row.text)[static_cast<std::size_t>(character)];
    const platform::FontMetrics& font = fake.pages.metrics;
    return {row.at.x + (character + 0.5) * font.advance * row.size,
            row.at.y - font.boxTop * row.size + font.boxHeight * row.size / 2};
  }
};

void expectNear(platform::PagePoint drawn, platform::PagePoint expected, const std::string& what) {
  EXPECT_NEAR(drawn.x, expected.x, 1e-6) << what;
  EXPECT_NEAR(drawn.y, expected.y, 1e-6) << what;
}

TEST_F(AnswerKeyTest, TheKeyMarksEveryHiddenWordAndOnlyThose) {
  std::set<int> steps;
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    platform::seedRandom(static_cast<std::uint64_t>(seed));
    const std::vector<std::string> rows = textKeyRows();
    const std::set<int> hidden = hiddenWordCells();
    for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell) {
      const std::string& row =
          rows[static_cast<std::size_t>((cell - 1) / generatorState.PuzzleGrid.columns)];
      const char shown = row[static_cast<std::size_t>(
          margin() + 2 * ((cell - 1) % generatorState.PuzzleGrid.columns + 1))];
      EXPECT_EQ(shown,
                hidden.count(cell) ? shownLetter(generatorState.PuzzleGrid.cells[cell]) : ' ')
          << "cell " << cell;
    }

    // One page a sheet (each ends with a form feed), and the key page.
    EXPECT_EQ(fake.pages.pageCount,
              std::count(fake.printed.begin(), fake.printed.end(), '\x0C') + 1);
    // The message letters, lighter, in the cells the words leave.
    std::size_t lighterLetters = 0;
    for (const DrawnText& text : fake.pages.texts) {
      if (text.page == fake.pages.pageCount && text.grey > 0)
        lighterLetters += static_cast<std::size_t>(std::count_if(
            text.text.begin(), text.text.end(), [](char letter) { return letter != ' '; }));
    }
    EXPECT_EQ(lighterLetters,
              static_cast<std::size_t>(generatorState.PuzzleGrid.cellCount) - hidden.size());
    const std::vector<DrawnText> drawnRows = keyPageRows();
    ASSERT_EQ(drawnRows.size(), static_cast<std::size_t>(generatorState.PuzzleGrid.rows));
    ASSERT_EQ(fake.pages.outlines.size(),
              static_cast<std::size_t>(generatorState.PuzzleGrid.hiddenWordCount));
    for (int i = 1; i <= generatorState.PuzzleGrid.hiddenWordCount; ++i) {
      const HiddenWord& word = generatorState.PuzzleGrid.hiddenWords[i];
      const platform::DrawnOutline& outline = fake.pages.outlines[static_cast<std::size_t>(i - 1)];
      steps.insert(word.step);
      char32_t first = 0;
      char32_t last = 0;
      expectNear(outline.from, centreOf(word.firstCell, drawnRows, first), word.text.str());
      expectNear(outline.to, centreOf(word.lastCell, drawnRows, last), word.text.str());
      EXPECT_EQ(first, static_cast<char32_t>(word.text.view().front())) << word.text.str();
      EXPECT_EQ(last, static_cast<char32_t>(word.text.view().back())) << word.text.str();
      EXPECT_EQ(outline.page, fake.pages.pageCount);
    }
  }
  const int c = settings.printerColumns;
  EXPECT_EQ(steps, (std::set<int>{-c - 1, -c, -c + 1, -1, 1, c - 1, c, c + 1}));
}

// The kinds of line a word lies on, as its outline runs on the page.
enum class LineKind { row, column, diagonal, antidiagonal, letter };

LineKind kindOf(const platform::DrawnOutline& mark) {
  const double dx = mark.to.x - mark.from.x;
  const double dy = mark.to.y - mark.from.y;
  if (std::abs(dx) < 1e-9 && std::abs(dy) < 1e-9) return LineKind::letter;
  if (std::abs(dy) < 1e-9) return LineKind::row;
  if (std::abs(dx) < 1e-9) return LineKind::column;
  return (dx > 0) == (dy > 0) ? LineKind::diagonal : LineKind::antidiagonal;
}

double distanceToSegment(platform::PagePoint p, const platform::DrawnOutline& s) {
  const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (s.from.x + t * dx), p.y - (s.from.y + t * dy));
}

// Parallel segments never cross, so their distance is that of an end to the other segment.
double distanceBetween(const platform::DrawnOutline& a, const platform::DrawnOutline& b) {
  return std::min({distanceToSegment(a.from, b), distanceToSegment(a.to, b),
                   distanceToSegment(b.from, a), distanceToSegment(b.to, a)});
}

// How far apart the lines of two parallel outlines lie, across their direction.
double lineOffset(const platform::DrawnOutline& a, const platform::DrawnOutline& b) {
  const double dx = a.to.x - a.from.x, dy = a.to.y - a.from.y;
  const double length = std::hypot(dx, dy);
  return std::abs((b.from.x - a.from.x) * dy - (b.from.y - a.from.y) * dx) / length;
}

// The outermost edges of the stroked outlines keep apart.
bool apart(const platform::DrawnOutline& a, const platform::DrawnOutline& b) {
  return distanceBetween(a, b) > a.radius + b.radius + (a.lineWidth + b.lineWidth) / 2;
}

TEST_F(AnswerKeyTest, MarksOfWordsOnNeighbouringParallelLinesStayApart) {
  std::map<LineKind, int> neighbourPairs;
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    platform::seedRandom(static_cast<std::uint64_t>(seed));
    textKeyRows();
    const std::vector<DrawnText> rows = keyPageRows();
    const double size = rows.front().size;
    const double across =
        2 * fake.pages.metrics.advance * size;  // from one grid column to the next
    const double down = fake.pages.metrics.boxHeight * size;
    const std::map<LineKind, double> spacing = {
        {LineKind::row, down},
        {LineKind::column, across},
        {LineKind::diagonal, across * down / std::hypot(across, down)},
        {LineKind::antidiagonal, across * down / std::hypot(across, down)}};
    const std::vector<platform::DrawnOutline>& marks = fake.pages.outlines;
    for (std::size_t i = 0; i < marks.size(); ++i) {
      const LineKind kind = kindOf(marks[i]);
      // Thin lines, not fills: where marks cross, both words' letters show through.
      EXPECT_LE(marks[i].lineWidth, 0.05 * size + 1e-9);
      if (kind == LineKind::diagonal || kind == LineKind::antidiagonal) {
        EXPECT_LE(2 * marks[i].radius + marks[i].lineWidth, 0.8 * size + 1e-9);
      }
      for (std::size_t j = i + 1; j < marks.size(); ++j) {
        if (kind == LineKind::letter || kindOf(marks[j]) != kind) continue;
        const double offset = lineOffset(marks[i], marks[j]);
        if (offset < 1e-6) continue;  // the same line
        if (offset < 1.5 * spacing.at(kind)) ++neighbourPairs[kind];
        EXPECT_TRUE(apart(marks[i], marks[j])) << "marks " << i << " and " << j;
      }
    }
  }
  for (LineKind kind :
       {LineKind::row, LineKind::column, LineKind::diagonal, LineKind::antidiagonal}) {
    EXPECT_GT(neighbourPairs[kind], 0) << "no neighbours of kind " << static_cast<int>(kind);
  }
}

}  // namespace
