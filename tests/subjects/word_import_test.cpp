// Lines of a plain word list as the words a subject stores: kept, changed into their new form
// with what changed, or dropped with the reason; the lines of a file and its UTF-8 check.

#include "subjects/word_import.h"

#include <gtest/gtest.h>

namespace {

// One input line with its expected outcome. The word and changes count only for a kept line, the
// reason only for a dropped line that is not blank.
struct LineCase {
  std::string_view line;
  std::string word;  // the new form; empty for a dropped line
  std::vector<std::string> changes;
  LineDrop drop = LineDrop::none;
  std::string reason = {};
};

TEST(WordImport, EachLineIsKeptChangedOrDroppedWithItsReason) {
  // The changes stand in the order in which they first occur: Œuvre loses its ligature before its
  // small letters are raised, while in "Crème brûlée" the small r comes before the è. Removed
  // characters are gathered into one entry, so R2-D2 reports "2-2". In "HEN !" the blank is
  // trimmed because removing the mark leaves it at the end. Length is measured after IJ has become
  // Y: the 20 letters from A to T shrink to 19 and fit, but 20 letters without IJ do not. One
  // letter that does not fold drops the whole line, even after a good word such as HEN.
  const LineCase cases[] = {
      {"HEN", "HEN", {}},
      {"GUINEA PIG", "GUINEA PIG", {}},
      {"  hen\t", "HEN", {"blanks trimmed", "upper case"}},
      {"Crème brûlée", "CREME BRULEE", {"upper case", "accents removed"}},
      {"cafe\xCC\x81", "CAFE", {"upper case", "accents removed"}},  // e and a combining acute
      {"straße", "STRASSE", {"upper case", "accents removed"}},
      {"ÆBLE", "AEBLE", {"accents removed"}},
      {"Œuvre", "OEUVRE", {"accents removed", "upper case"}},
      {"ØRE", "ORE", {"accents removed"}},
      {"ŁÓDŹ", "LODZ", {"accents removed"}},
      {"ȘTIRE", "STIRE", {"accents removed"}},
      {"ijsbeer", "YSBEER", {"upper case", "IJ made Y"}},
      {"IJ IJ", "Y Y", {"IJ made Y"}},
      {"+HEN", "HEN", {"\"+\" removed"}},
      {"-hen", "HEN", {"upper case", "\"-\" removed"}},
      {"R2-D2", "RD", {"\"2-2\" removed"}},
      {"HEN !", "HEN", {"\"!\" removed", "blanks trimmed"}},
      {"ICE\xC2\xA0"
       "CREAM",
       "ICE CREAM",
       {"blanks made plain"}},
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHYKLMNOPQRST", {"IJ made Y"}},  // 19 once IJ is Y
      {"", "", {}, LineDrop::blank},
      {"   ", "", {}, LineDrop::blank},
      {"+", "", {}, LineDrop::tooFewLetters, "fewer than two letters"},
      {"-", "", {}, LineDrop::tooFewLetters, "fewer than two letters"},
      {"A", "", {}, LineDrop::tooFewLetters, "fewer than two letters"},
      {"é", "", {}, LineDrop::tooFewLetters, "fewer than two letters"},
      {"A B", "A B", {}},
      {"1234", "", {}, LineDrop::tooFewLetters, "fewer than two letters"},
      {"ABCDEFGHKLMNOPQRSTUV",
       "",
       {},
       LineDrop::tooLong,
       "ABCDEFGHKLMNOPQRSTUV is longer than 19 characters"},
      {"Привет", "", {}, LineDrop::doesNotFold, "П has no form in the letters A to Z"},
      {"ΑΘΗΝΑ", "", {}, LineDrop::doesNotFold, "Α has no form in the letters A to Z"},
      {"Þorn", "", {}, LineDrop::doesNotFold, "Þ has no form in the letters A to Z"},
      {"HEN ПЁС", "", {}, LineDrop::doesNotFold, "П has no form in the letters A to Z"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(std::string(c.line));
    const ImportedWord word = importedWord(c.line);
    EXPECT_EQ(word.drop, c.drop);
    if (c.drop == LineDrop::none) {
      EXPECT_EQ(word.word, c.word);
      EXPECT_EQ(word.changes, c.changes);
    } else if (c.drop != LineDrop::blank) {
      EXPECT_EQ(dropReason(word), c.reason);
    }
  }
}

TEST(WordImport, LinesEndAtLineFeedsWithOrWithoutCarriageReturnsAfterAByteOrderMark) {
  using Lines = std::vector<std::string_view>;
  // The byte order mark is dropped only at the very start; further on it stays part of its line. A
  // line feed at the end of the text opens no further line, but an empty line in the middle is
  // kept, so that line numbers still match the file.
  EXPECT_EQ(wordListLines("\xEF\xBB\xBFHEN\r\nCOW\nPIG"), (Lines{"HEN", "COW", "PIG"}));
  EXPECT_EQ(wordListLines("HEN\r\n\r\nCOW\n"), (Lines{"HEN", "", "COW"}));
  EXPECT_EQ(wordListLines("A\xEF\xBB\xBF"), (Lines{"A\xEF\xBB\xBF"}));
  EXPECT_EQ(wordListLines(""), Lines{});
  // A mark left in place would reach importedWord as part of the first word.
  EXPECT_EQ(importedWord(wordListLines("\xEF\xBB\xBF"
                                       "hen\r\n")[0])
                .word,
            "HEN");
}

TEST(WordImport, TheFirstLineThatIsNotUtf8IsNamed) {
  struct Case {
    std::vector<std::string_view> lines;
    // Counted from 1, with 0 when each line is valid UTF-8.
    int firstBad;
  };
  // The four-byte character in the first case is valid, so characters beyond U+FFFF must pass this
  // check even though they could not become a word. The last case has two bad lines, and the
  // earlier one is reported.
  const Case cases[] = {
      {{"HEN", "Crème", "ПЁС", "\xF0\x9F\x90\x94"}, 0},
      {{"HEN", "CR\xC8ME"}, 2},       // Latin-1, not UTF-8
      {{"\xC3\xA8", "\xC0\xAF"}, 2},  // an overlong slash
      {{"\xED\xA0\x80"}, 1},          // a surrogate
      {{"OK", "OK", "\xE2\x82"}, 3},  // cut short
      {{"\xF4\x90\x80\x80"}, 1},      // past U+10FFFF
      {{"\x80"}, 1},                  // a continuation byte alone
      {{"OK", "\xFF\xFE", "\xFF"}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(firstLineNotUtf8(c.lines), c.firstBad);
}

TEST(WordImport, ADescriptionIsStoredAsTheDialogStoresIt) {
  EXPECT_EQ(importedDescription("Animals of farm & zoo"), "ANIMALS OF FARM & ZOO");
  EXPECT_EQ(importedDescription("Tiere für Kinder"), "TIERE FUR KINDER");
  // Thirty characters are the limit, and a longer description is refused, not cut. Digits and "&"
  // stay, unlike in words, but braces, letters without a form in A to Z and bytes that are not
  // UTF-8 refuse the whole text.
  EXPECT_EQ(importedDescription("123456789012345678901234567890"),
            "123456789012345678901234567890");
  EXPECT_EQ(importedDescription("1234567890123456789012345678901"), std::nullopt);
  EXPECT_EQ(importedDescription("Zoo {1}"), std::nullopt);
  EXPECT_EQ(importedDescription("Звери"), std::nullopt);
  EXPECT_EQ(importedDescription("CR\xC8ME"), std::nullopt);
}

}  // namespace
