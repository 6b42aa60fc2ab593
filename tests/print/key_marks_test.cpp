// Two hidden words on one line of the grid get marks a reader tells apart on the key page: a
// word inside another, or meeting it in one letter, is marked inside the other's outline; words
// end to end keep their outlines apart.

#include <cmath>
#include <string>
#include <vector>

#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "layout_fixture.h"
#include "print/page_layout.h"

namespace {

struct Placed {
  const char* text;
  int firstCell, lastCell, step;
};

class KeyMarksTest : public LayoutTest {
 protected:
  // The key page's outlines of these words, in their order.
  std::vector<platform::DrawnOutline> marksOf(const std::vector<Placed>& words) {
    std::vector<std::string> texts;
    for (const Placed& word : words) texts.push_back(word.text);
    setHiddenWords(texts);
    for (std::size_t i = 0; i < words.size(); ++i) {
      HiddenWord& hidden = generatorState.PuzzleGrid.hiddenWords[i + 1];
      hidden.firstCell = static_cast<std::int16_t>(words[i].firstCell);
      hidden.lastCell = static_cast<std::int16_t>(words[i].lastCell);
      hidden.step = static_cast<std::int16_t>(words[i].step);
    }
    fake.pages = {};
    printLines();
    return fake.pages.outlines;
  }
};

double gap(const platform::DrawnOutline& a, const platform::DrawnOutline& b) {
  return std::hypot(b.from.x - a.to.x, b.from.y - a.to.y) - a.radius - b.radius -
         (a.lineWidth + b.lineWidth) / 2;
}

TEST_F(KeyMarksTest, AWordInsideOrMeetingAnotherOnItsLineIsMarkedInsideIt) {
  struct Case {
    const char* what;
    std::vector<Placed> words;  // the second shares cells of the first's line
  };
  const Case cases[] = {
      {"inside, on a row", {{"APPLE", 1, 5, 1}, {"APP", 1, 3, 1}}},
      {"inside, reversed", {{"APPLE", 1, 5, 1}, {"LPP", 4, 2, -1}}},
      {"meeting in a letter, on a column", {{"ACSKG", 1, 49, 12}, {"GMPP", 49, 85, 12}}},
      {"inside, on a diagonal", {{"AHOZ", 1, 40, 13}, {"HO", 14, 27, 13}}},
      {"inside, on the other diagonal", {{"BAO", 12, 34, 11}, {"AO", 23, 34, 11}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<platform::DrawnOutline> marks = marksOf(c.words);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_LT(marks[1].radius, 0.75 * marks[0].radius);
  }
}

TEST_F(KeyMarksTest, WordsEndToEndOnALineKeepTheirOutlinesApart) {
  const std::vector<platform::DrawnOutline> row = marksOf({{"APPLE", 1, 5, 1}, {"RAI", 6, 8, 1}});
  EXPECT_DOUBLE_EQ(row[0].radius, row[1].radius);
  EXPECT_GT(gap(row[0], row[1]), 0);
  const std::vector<platform::DrawnOutline> diagonal =
      marksOf({{"AH", 1, 14, 13}, {"OZ", 27, 40, 13}});
  EXPECT_GT(gap(diagonal[0], diagonal[1]), 0);
}

}  // namespace
