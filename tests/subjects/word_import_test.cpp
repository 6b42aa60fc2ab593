// Lines of a plain word list as the words a subject stores: kept, changed into their new form
// with what changed, or dropped with the reason; the lines of a text; descriptions.

#include "subjects/word_import.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

namespace {

// For a dropped line the word and the changes are not compared, and for a blank line the reason is
// not either, so those fields stay empty.
struct LineCase {
  std::string_view line;
  std::string word;  // the new form; empty for a dropped line
  std::vector<std::string> changes;
  LineDrop drop = LineDrop::none;
  std::string reason = {};
};

TEST(WordImport, EachLineIsKeptChangedOrDroppedWithItsReason) {
  // Changes are listed in the order in which the cases give them, and characters taken out at
  // several places share one entry: R2-D2 loses 2, - and 2, named as "2-2". In "HEN !" the sign
  // goes first, which leaves a blank at the end to trim. Ł is named by itself because Unicode
  // gives it no decomposition, while Ó and Ź count as accents removed. The literal with U+00A0 is
  // split because the C of CREAM would otherwise be read as part of the hex escape.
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

// An empty word marks a line that must be dropped. The table does not say which LineDrop applies;
// the text of the reason tells the cases apart.
struct AlphabetLineCase {
  std::string_view code;
  std::string_view line;
  std::string word;  // in UTF-8; empty for a dropped line
  std::vector<std::string> changes = {};
  std::string reason = {};
};

// A word in the subject's alphabet keeps its letters; others fold into it or drop the word.
TEST(WordImport, ALineInAnotherAlphabetKeepsItsLettersOrFoldsIntoThem) {
  // The same letter can give different results: Ä stays in German but becomes A with a named
  // change in the latin alphabet, and é is a named change in German but not in Swedish. A letter
  // followed by a combining mark is treated like the single letter, so И with a breve gives Й.
  // Turkish keeps its two letters apart: i becomes İ and ı becomes I.
  const AlphabetLineCase cases[] = {
      {"de", "Bär", "BÄR"},
      {"de", "Öl und Übel", "ÖL UND ÜBEL"},
      {"de", "Straße", "STRASSE", {"ß made SS"}},
      {"de", "Café", "CAFE", {"accents removed"}},
      {"de", "Ba\xCC\x88r", "BÄR"},  // a and a combining diaeresis
      {"ru", "Йогурт", "ЙОГУРТ"},
      {"ru", "ёж", "ЁЖ"},
      {"ru", "И\xCC\x86од", "ЙОД"},                         // И and a combining breve
      {"ru", "вода\xCC\x81", "ВОДА", {"accents removed"}},  // a stress mark
      {"ru", "сине-зелёный", "СИНЕЗЕЛЁНЫЙ", {"\"-\" removed"}},
      // Letters the alphabet's table writes as its capitals are not named, capitals with tonos
      // too; other folds still are.
      {"el", "Αθήνα", "ΑΘΗΝΑ"},
      {"el", "Ελλάς", "ΕΛΛΑΣ"},
      {"el", "προϊόν", "ΠΡΟΙΟΝ"},
      {"el", "Άλογο", "ΑΛΟΓΟ"},
      {"el", "α\xCC\x81λογο", "ΑΛΟΓΟ"},                     // α and a combining acute
      {"el", "ἄνθρωπος", "ΑΝΘΡΩΠΟΣ", {"accents removed"}},  // a polytonic letter
      {"el", "θάλασσα ", "ΘΑΛΑΣΣΑ", {"blanks trimmed"}},
      {"es", "canción", "CANCION"},
      {"es", "pingüino", "PINGUINO"},
      {"es", "Ça va", "CA VA", {"accents removed"}},
      {"sv", "café", "CAFE"},
      {"uk", "мʼяч", "МЯЧ", {"\"ʼ\" removed"}},  // the apostrophe the table takes out
      {"tr", "istanbul", "İSTANBUL"},
      {"tr", "ılık", "ILIK"},
      {"latin", "Bär", "BAR", {"accents removed"}},
      {"ru",
       "Zoo",
       "",
       {},
       "Z has no form in the letters of the Russian alphabet: it is a letter "
       "of the Latin script"},
      {"ru",
       "Їжак",
       "",
       {},
       "Ї has no form in the letters of the Russian alphabet: it has no "
       "decomposition into them"},
      {"el",
       "Москва",
       "",
       {},
       "М has no form in the letters of the Greek alphabet: it is a letter "
       "of the Cyrillic script"},
      {"de",
       "ƀar",
       "",
       {},
       "ƀ has no form in the letters of the German alphabet: it has no "
       "decomposition into them"},
      {"ru", "ж", "", {}, "fewer than two letters"},
      {"ru", "ДОСТОПРИМЕЧАТЕЛЬНОСТЬ", "", {}, "ДОСТОПРИМЕЧАТЕЛЬНОСТЬ is longer than 19 characters"},
  };
  for (const AlphabetLineCase& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::string(c.line));
    // value() throws for an unknown code, so a misspelt code in the table fails the test instead
    // of passing unnoticed.
    const platform::AlphabetId alphabet = platform::alphabetCoded(c.code).value();
    const ImportedWord word = importedWord(c.line, alphabet);
    if (c.word.empty()) {
      EXPECT_NE(word.drop, LineDrop::none);
      EXPECT_EQ(dropReason(word), c.reason);
      continue;
    }
    EXPECT_EQ(word.drop, LineDrop::none);
    EXPECT_EQ(wordShown(word), c.word);
    EXPECT_EQ(word.changes, c.changes);
    // The word is stored in the alphabet's own encoding, while wordShown gives it in UTF-8. Both
    // are compared, so an error in the stored bytes can't hide behind the conversion.
    EXPECT_EQ(word.word, platform::utf8ToText(alphabet, c.word));
  }
}

// Nineteen characters is the limit, though a Cyrillic word of them takes more bytes in UTF-8.
TEST(WordImport, TheLimitCountsCharacters) {
  const platform::AlphabetId russian = platform::alphabetCoded("ru").value();
  // These 19 letters take 38 bytes in UTF-8 but 19 bytes once stored, one for each character. A
  // limit that counted the bytes of the line would drop the word.
  const ImportedWord word = importedWord("ДОСТОПРИМЕЧАТЕЛЬНОС", russian);
  EXPECT_EQ(word.drop, LineDrop::none);
  EXPECT_EQ(word.word.size(), 19u);
}

TEST(WordImport, LinesEndAtCarriageReturnsLineFeedsOrBoth) {
  using Lines = std::vector<std::string_view>;
  // A carriage return with a line feed right after it is one line end, so no empty line appears
  // between HEN and COW. The last line needs no ending.
  EXPECT_EQ(wordListLines("HEN\r\nCOW\nPIG"), (Lines{"HEN", "COW", "PIG"}));
  // An ending after the last line does not start another, empty line.
  EXPECT_EQ(wordListLines("CAT\rDOG\rBIRD\r"), (Lines{"CAT", "DOG", "BIRD"}));
  EXPECT_EQ(wordListLines("HEN\r\n\r\nCOW\n"), (Lines{"HEN", "", "COW"}));
  // In this order the two characters are two line ends, with an empty line between them.
  EXPECT_EQ(wordListLines("HEN\n\rCOW"), (Lines{"HEN", "", "COW"}));
  EXPECT_EQ(wordListLines(""), Lines{});
}

TEST(WordImport, AShownTextHoldsNoControlCharacterAndAtMostSixtyCharacters) {
  EXPECT_EQ(shownText("Crème"), "Crème");
  // The sv suffix keeps the length of the literal; without it the text would end at the zero byte
  // and B would be lost.
  EXPECT_EQ(shownText("\x1B[2J\tA\0B"sv), "<U+001B>[2J<U+0009>A<U+0000>B");
  // U+202E is not a control character but reverses the direction of the text shown after it, so it
  // is written as its code too. The literal is split because the B would otherwise be taken into
  // the hex escape.
  EXPECT_EQ(shownText("A\xC2\x9B"
                      "B\xE2\x80\xAE"),
            "A<U+009B>B<U+202E>");
  EXPECT_EQ(shownText(std::string(60, 'a')), std::string(60, 'a'));
  EXPECT_EQ(shownText(std::string(1'000'000, 'a')), std::string(60, 'a') + "...");
  // The limit of sixty counts characters of the given text, not of the result: 30 letters and the
  // first 30 of the 40 control characters are shown, each of the latter as the eight characters of
  // its code, and the dots stand for the other ten.
  EXPECT_EQ(
      shownText(std::string(30, 'a') + std::string(40, '\x07')), std::string(30, 'a') + [] {
        std::string codes;
        for (int i = 0; i < 30; ++i) codes += "<U+0007>";
        return codes;
      }() + "...");
}

TEST(WordImport, ADescriptionIsStoredAsTheDialogStoresIt) {
  // Unlike a word, a description keeps its digits and signs, and its changes are not reported.
  // Thirty characters are accepted and 31 refused rather than cut. An empty text, braces, a
  // control character, letters with no form in A to Z, and bytes that are not UTF-8 also give no
  // description: in the last case 0xC8 announces a second byte, but an M follows.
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

TEST(WordImport, ADescriptionIsStoredInItsSubjectsAlphabet) {
  struct DescriptionCase {
    std::string_view code;
    std::string_view text;
    std::optional<std::string> stored;  // in UTF-8
  };
  // Latin letters may stand beside those of the alphabet, as the A in "5A" shows, but Greek
  // letters are refused in Russian and Cyrillic ones in German. In German Ü stays, where the test
  // above, without an alphabet, gets U.
  const DescriptionCase cases[] = {
      {"ru", "Звери 5a", "ЗВЕРИ 5A"},
      {"ru", "Ёжики – «лес»", "ЁЖИКИ - \"ЛЕС\""},
      {"el", "Ζώα της θάλασσας", "ΖΩΑ ΤΗΣ ΘΑΛΑΣΣΑΣ"},
      {"de", "Tiere für Kinder", "TIERE FÜR KINDER"},
      {"de", "Звери", std::nullopt},
      {"ru", "Ζώα", std::nullopt},
  };
  for (const DescriptionCase& c : cases) {
    SCOPED_TRACE(c.text);
    const platform::AlphabetId alphabet = platform::alphabetCoded(c.code).value();
    const std::optional<std::string> stored = importedDescription(c.text, alphabet);
    // ASSERT ends the test on a mismatch, so the comparison below never reads an expected text
    // that is not there.
    ASSERT_EQ(stored.has_value(), c.stored.has_value());
    if (stored) {
      EXPECT_EQ(platform::textToUtf8(alphabet, *stored), *c.stored);
    }
  }
}

}  // namespace
