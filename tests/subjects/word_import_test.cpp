// Lines of a plain word list as the words a subject stores: kept, changed into their new form
// with what changed, or dropped with the reason; the lines of a text; descriptions.

#include "subjects/word_import.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

namespace {

struct LineCase {
  std::string_view line;
  std::string word;  // the new form; empty for a dropped line
  std::vector<std::string> changes;
  LineDrop drop = LineDrop::none;
  std::string reason = {};
};

TEST(WordImport, EachLineIsKeptChangedOrDroppedWithItsReason) {
  const LineCase cases[] = {
      {"HEN", "HEN", {}},
      {"GUINEA PIG", "GUINEA PIG", {}},
      {"hen", "HEN", {}},  // the upper case alone is no change worth naming
      {"  hen\t", "HEN", {"blanks trimmed"}},
      {"Crème brûlée", "CREME BRULEE", {"accents removed"}},
      {"cafe\xCC\x81", "CAFE", {"accents removed"}},  // e and a combining acute
      {"straße", "STRASSE", {"ß made SS"}},
      {"STRAẞE", "STRASSE", {"ẞ made SS"}},
      {"ÆBLE", "AEBLE", {"Æ made AE"}},
      {"Œuvre", "OEUVRE", {"Œ made OE"}},
      {"ØRE", "ORE", {"Ø made O"}},
      {"ŁÓDŹ", "LODZ", {"Ł made L", "accents removed"}},
      {"ȘTIRE", "STIRE", {"accents removed"}},
      {"Þorn", "THORN", {"Þ made TH"}},
      {"Đakovo", "DAKOVO", {"Đ made D"}},
      {"ıspanak", "ISPANAK", {"ı made I"}},
      {"Việt Nam", "VIET NAM", {"accents removed"}},
      {"ĳs", "YS", {"ĳ made Y"}},
      // The two letters stay two, unlike the editor's typed IJ.
      {"hijack", "HIJACK", {}},
      {"ijsbeer", "IJSBEER", {}},
      {"+HEN", "HEN", {"\"+\" removed"}},
      {"-hen", "HEN", {"\"-\" removed"}},
      {"R2-D2", "RD", {"\"2-2\" removed"}},
      {"HEN !", "HEN", {"\"!\" removed", "blanks trimmed"}},
      {"HEN\xE2\x80\x8B", "HEN", {"\"<U+200B>\" removed"}},  // a zero-width space
      {"ICE\xC2\xA0"
       "CREAM",
       "ICE CREAM",
       {"blanks made plain"}},
      {"", "", {}, LineDrop::blank},
      {"   ", "", {}, LineDrop::blank},
      {"+", "", {}, LineDrop::tooFewLetters, "fewer than two letters"},
      {"A", "", {}, LineDrop::tooFewLetters, "fewer than two letters"},
      {"é", "", {}, LineDrop::tooFewLetters, "fewer than two letters"},
      {"A B", "A B", {}},
      {"1234", "", {}, LineDrop::tooFewLetters, "fewer than two letters"},
      {"ABCDEFGHIJKLMNOPQRST",
       "",
       {},
       LineDrop::tooLong,
       "ABCDEFGHIJKLMNOPQRST is longer than 19 characters"},
      {"Привет",
       "",
       {},
       LineDrop::doesNotFold,
       "П has no form in the letters A to Z: it is a letter of the Cyrillic script"},
      {"ΑΘΗΝΑ",
       "",
       {},
       LineDrop::doesNotFold,
       "Α has no form in the letters A to Z: it is a letter of the Greek script"},
      {"ƀar",
       "",
       {},
       LineDrop::doesNotFold,
       "ƀ has no form in the letters A to Z: it has no decomposition into them"},
      {"D\0OG"sv, "", {}, LineDrop::control, "it holds the control character U+0000"},
      {"\x1B[31mRED", "", {}, LineDrop::control, "it holds the control character U+001B"},
      // A control character is named before a letter that does not fold.
      {"П\x7F", "", {}, LineDrop::control, "it holds the control character U+007F"},
      {"HEN\xC2\x85", "", {}, LineDrop::control, "it holds the control character U+0085"},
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

TEST(WordImport, LinesEndAtCarriageReturnsLineFeedsOrBoth) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(wordListLines("HEN\r\nCOW\nPIG"), (Lines{"HEN", "COW", "PIG"}));
  EXPECT_EQ(wordListLines("CAT\rDOG\rBIRD\r"), (Lines{"CAT", "DOG", "BIRD"}));
  EXPECT_EQ(wordListLines("HEN\r\n\r\nCOW\n"), (Lines{"HEN", "", "COW"}));
  EXPECT_EQ(wordListLines("HEN\n\rCOW"), (Lines{"HEN", "", "COW"}));
  EXPECT_EQ(wordListLines(""), Lines{});
}

TEST(WordImport, AShownTextHoldsNoControlCharacterAndAtMostSixtyCharacters) {
  EXPECT_EQ(shownText("Crème"), "Crème");
  EXPECT_EQ(shownText("\x1B[2J\tA\0B"sv), "<U+001B>[2J<U+0009>A<U+0000>B");
  EXPECT_EQ(shownText("A\xC2\x9B"
                      "B\xE2\x80\xAE"),
            "A<U+009B>B<U+202E>");
  EXPECT_EQ(shownText(std::string(60, 'a')), std::string(60, 'a'));
  EXPECT_EQ(shownText(std::string(1'000'000, 'a')), std::string(60, 'a') + "...");
  EXPECT_EQ(
      shownText(std::string(30, 'a') + std::string(40, '\x07')), std::string(30, 'a') + [] {
        std::string codes;
        for (int i = 0; i < 30; ++i) codes += "<U+0007>";
        return codes;
      }() + "...");
}

TEST(WordImport, ADescriptionIsStoredAsTheDialogStoresIt) {
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"Animals of farm & zoo", "ANIMALS OF FARM & ZOO"},
      {"Tiere für Kinder", "TIERE FUR KINDER"},
      {"Straße", "STRASSE"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {"1234567890123456789012345678901", std::nullopt},
      // Typographic quotes, apostrophes and dashes are the plain signs.
      {"Ann’s pets – “at home”", "ANN'S PETS - \"AT HOME\""},
      {"‘a’ ‚b‛ „c‟ «d» ‹e› 2′3″", "'A' 'B' \"C\" \"D\" 'E' 2'3\""},
      {"a‐b‑c‒d—e―f−g", "A-B-C-D-E-F-G"},
      {"", std::nullopt},
      {"Zoo {1}", std::nullopt},
      {"Zoo\x01", std::nullopt},
      {"Звери", std::nullopt},
      {"CR\xC8ME", std::nullopt},
  };
  for (const auto& [text, stored] : cases) EXPECT_EQ(importedDescription(text), stored) << text;
}

}  // namespace
