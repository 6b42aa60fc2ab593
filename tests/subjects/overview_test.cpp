/*
 * Feeds keys to the subject overview and reads back the text, marks and bells of the fake screen.
 * A run that uses up its keys ends with the page still on the screen, so show() gives false and
 * the entries can be read. A run that returns, by a leaving key or for lack of subjects, gives
 * true with the earlier screen unchanged. A page has 39 places in three columns of 13, filled
 * downwards.
 */
#include "subjects/overview.h"

#include <gtest/gtest.h>

#include "screen/screen_state.h"
#include "screen/windows.h"
#include "storage/catalogue.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "subjects_fixture.h"

namespace {

class OverviewTest : public SubjectsTest {
 protected:
  bool show(const std::string& keys) {
    fake.pushKeys(keys);
    return run(showSubjectOverview);
  }
  // The entry at place k (from 0) of the page shown.
  std::string entry(int k) const { return fake.textAt(3 + 25 * (k / 13), 6 + k % 13, 24); }
  // Column 44 holds the digit after "Page : ", which starts in column 37; one character is enough,
  // as 200 subjects need six pages.
  std::string pageShown() const { return fake.textAt(44, 19, 1); }
};

TEST_F(OverviewTest, WithoutSubjectsNothingHappens) {
  const std::string before = fake.screenText();
  EXPECT_TRUE(show(""));
  EXPECT_EQ(fake.screenText(), before);
  EXPECT_EQ(fake.bellCount, 0);
}

TEST_F(OverviewTest, ShowsCountsDescriptionsAndTheStar) {
  addToCatalogue("BIG", "A DESCRIPTION OF TWENTY-SIX", {}, false);
  // A three-digit count fills its whole field: 3 columns, one for the star or a blank, then 20 for
  // the description, cut here after "TWE".
  storageState.SubjectCatalogue[1].wordCount = 500;
  addToCatalogue("SMALL", "SMALL", {"A", "B", "C", "D", "E", "F", "G"});
  loadWordFile(2);
  EXPECT_FALSE(show(""));
  EXPECT_EQ(fake.textAt(1, 5, 2), "┌─");
  EXPECT_EQ(fake.textAt(78, 5, 3), "─┐ ");
  EXPECT_EQ(entry(0), "500 A DESCRIPTION OF TWE");
  EXPECT_EQ(entry(1), "  7*SMALL               ");
  // Entry 1 starts in column 3 of row 7 and its star is the fourth character, hence column 6.
  EXPECT_TRUE(isMarked(6, 7));
  EXPECT_EQ(entry(2), "--- --------------------");
  EXPECT_EQ(entry(38), "--- --------------------");
  EXPECT_EQ(fake.textAt(37, 19, 8), "Page : 1");
}

TEST_F(OverviewTest, EachDescriptionIsShownInItsSubjectsAlphabet) {
  addSubjectIn("el", "FISH", "ΨΑΡΙΑ ΤΗΣ ΘΑΛΑΣΣΑΣ ΜΑΣ");
  addSubjectIn("ru", "ZOO", "ЗВЕРИ");
  EXPECT_FALSE(show(""));
  EXPECT_EQ(entry(0), "  0 ΨΑΡΙΑ ΤΗΣ ΘΑΛΑΣΣΑΣ Μ");
  EXPECT_EQ(entry(1), "  0 ЗВЕРИ               ");
}

struct PageCase {
  int subjects;
  std::string keys;
  std::string page;
  int bells;
};

TEST_F(OverviewTest, PagesThirtyNineToAPage) {
  // A refused key rings once and leaves the page as it was. Five pages hold 195 of 200 subjects,
  // so the sixth + is the first to ring.
  const PageCase cases[] = {
      {39, "+", "1", 1},      {40, "+", "2", 0},       {40, "+-", "1", 0},  {40, "-", "1", 1},
      {200, "+++++", "6", 0}, {200, "++++++", "6", 1}, {200, "x1", "1", 2},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.subjects) + " subjects, keys " + c.keys);
    restart();
    addNumberedSubjects(c.subjects);
    EXPECT_FALSE(show(c.keys));
    EXPECT_EQ(pageShown(), c.page);
    EXPECT_EQ(fake.bellCount, c.bells);
  }
}

TEST_F(OverviewTest, LastPagesShowTheirSubjectsThenPlaceholders) {
  addNumberedSubjects(40);
  EXPECT_FALSE(show("+"));
  EXPECT_EQ(entry(0), "  0 SUBJECT 040         ");
  for (int k = 1; k < 39; ++k) EXPECT_EQ(entry(k), "--- --------------------") << k;

  restart();
  addNumberedSubjects(200);
  EXPECT_FALSE(show("+++++"));
  EXPECT_EQ(entry(0), "  0 SUBJECT 196         ");
  EXPECT_EQ(entry(4), "  0 SUBJECT 200         ");
  EXPECT_EQ(entry(5), "--- --------------------");
}

TEST_F(OverviewTest, OpensOnThePageOfTheLoadedSubject) {
  addNumberedSubjects(80);
  writeWordFile("S040", {});
  // Page 1 ends at subject 39, so subject 40 must open page 2 as entry 0.
  loadWordFile(40);
  EXPECT_FALSE(show(""));
  EXPECT_EQ(pageShown(), "2");
  EXPECT_EQ(entry(0), "  0*SUBJECT 040         ");
}

TEST_F(OverviewTest, EnterEscOrZeroLeavesAndRestoresTheScreen) {
  addNumberedSubjects(3);
  for (const std::string keys : {"\r", "\x1b", "0"}) {
    SCOPED_TRACE(keys);
    const std::string before = fake.screenText();
    EXPECT_TRUE(show(keys));
    EXPECT_EQ(fake.screenText(), before);
    EXPECT_EQ(screenState.windowStack.windowDepth, 0);
  }
}

}  // namespace
