// The folding of every letter of the Latin blocks from À to ɏ and of Latin Extended Additional
// against a table made once from the Unicode data, not from the library that the folding uses;
// the folding into the alphabets of other languages.

#include "subjects/letter_folding.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/text/alphabets.h"

namespace {

std::string foldedAsInTable(char32_t c) {
  const FoldedCharacter folded = foldCharacter(c);
  switch (folded.kind) {
    case CharacterKind::letter:
      return folded.folded;
    case CharacterKind::otherLetter:
      return "*";
    case CharacterKind::notALetter:
      return "-";
    default:
      return "?";
  }
}

TEST(LetterFolding, EveryLatinLetterFoldsAsTheUnicodeDataSay) {
  std::ifstream table(MAZELOGRAF_SOURCE_DIR "/tests/subjects/data/latin_letter_folds.txt");
  ASSERT_TRUE(table) << "no fold table";
  std::string line;
  char32_t expectedNext = 0x00C0;
  int letters = 0;
  while (std::getline(table, line)) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    std::string code, character, folded;
    fields >> code >> character >> folded;
    const auto c = static_cast<char32_t>(std::stoul(code, nullptr, 16));
    EXPECT_EQ(c, expectedNext) << "the table skips a code point";
    expectedNext = c == 0x024F ? 0x1E00 : c + 1;
    EXPECT_EQ(foldedAsInTable(c), folded) << code << " " << character;
    ++letters;
  }
  EXPECT_EQ(letters, (0x024F - 0x00C0 + 1) + (0x1EFF - 0x1E00 + 1));
}

TEST(LetterFolding, CharactersOutsideTheLettersAreBlanksMarksControlsOrRemoved) {
  const std::pair<char32_t, CharacterKind> cases[] = {
      {U' ', CharacterKind::blank},           {U'\t', CharacterKind::blank},
      {U'\u00A0', CharacterKind::blank},      {U'\u3000', CharacterKind::blank},
      {U'\u0301', CharacterKind::mark},       {U'\u20DD', CharacterKind::mark},
      {U'\0', CharacterKind::control},        {U'\x1B', CharacterKind::control},
      {U'\x7F', CharacterKind::control},      {U'\u0085', CharacterKind::control},
      {U'7', CharacterKind::notALetter},      {U'€', CharacterKind::notALetter},
      {U'\u200B', CharacterKind::notALetter}, {U'\uE000', CharacterKind::notALetter},
      {U'Ж', CharacterKind::otherLetter},     {U'ﬁ', CharacterKind::otherLetter},
  };
  for (const auto& [c, kind] : cases)
    EXPECT_EQ(foldCharacter(c).kind, kind) << static_cast<unsigned>(c);
}

struct AlphabetCase {
  std::string_view code;
  char32_t c;
  std::string folded;  // in UTF-8; "*" for a letter that does not fold
  LetterChange change = LetterChange::none;
};

// A letter of the alphabet stays, whatever the Unicode data would decompose it into; only the
// others fold, and only into letters the alphabet has.
TEST(LetterFolding, LettersFoldIntoTheSubjectsAlphabet) {
  const AlphabetCase cases[] = {
      {"de", U'Ä', "Ä"},
      {"de", U'ö', "Ö"},
      {"de", U'a', "A"},
      {"de", U'ß', "SS", LetterChange::writtenOut},
      {"de", U'é', "E", LetterChange::accentsRemoved},
      {"de", U'Ж', "*"},
      {"ru", U'й', "Й"},
      {"ru", U'Ё', "Ё"},
      {"ru", U'ж', "Ж"},
      {"ru", U'a', "*"},
      {"ru", U'é', "*"},
      {"ru", U'ї', "*"},  // Ukrainian; its base і is no Russian letter either
      {"uk", U'ї', "Ї"},
      {"uk", U'ё', "Е", LetterChange::accentsRemoved},
      {"sr", U'й', "И", LetterChange::accentsRemoved},
      {"el", U'ά', "Α", LetterChange::accentsRemoved},
      {"el", U'Ώ', "Ω", LetterChange::accentsRemoved},
      {"el", U'ϊ', "Ι", LetterChange::accentsRemoved},
      {"el", U'ΰ', "Υ", LetterChange::accentsRemoved},
      {"el", U'ς', "Σ", LetterChange::writtenOut},
      {"el", U'σ', "Σ"},
      {"el", U'b', "*"},
      {"tr", U'i', "İ"},
      {"tr", U'ı', "I"},
      {"tr", U'I', "I"},
      {"tr", U'ş', "Ş"},
      {"da", U'æ', "Æ"},
      {"da", U'Ø', "Ø"},
      {"da", U'ä', "A", LetterChange::accentsRemoved},
      {"sv", U'ø', "O", LetterChange::writtenOut},
      {"es", U'ñ', "Ñ"},
      {"es", U'á', "A", LetterChange::accentsRemoved},
      {"pl", U'ł', "Ł"},
      {"latin", U'ς', "*"},
      {"latin", U'ß', "SS", LetterChange::writtenOut},
  };
  for (const AlphabetCase& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(static_cast<unsigned>(c.c)));
    const platform::AlphabetId alphabet = platform::alphabetCoded(c.code).value();
    const FoldedCharacter folded = foldCharacter(c.c, alphabet);
    if (c.folded == "*") {
      EXPECT_EQ(folded.kind, CharacterKind::otherLetter);
      continue;
    }
    EXPECT_EQ(folded.kind, CharacterKind::letter);
    EXPECT_EQ(platform::textToUtf8(alphabet, folded.folded), c.folded);
    EXPECT_EQ(folded.change, c.change);
  }
}

// Outside latin a word's bytes are those of the alphabet's code, never plain ASCII capitals.
TEST(LetterFolding, ACapitalIsTheByteOfItsAlphabetsCode) {
  const platform::AlphabetId german = platform::alphabetCoded("de").value();
  EXPECT_EQ(foldCharacter(U'a', german).folded, std::string(1, static_cast<char>(128)));
  EXPECT_EQ(foldCharacter(U'a').folded, "A");
  EXPECT_EQ(foldCharacter(U' ', german).kind, CharacterKind::blank);
  EXPECT_EQ(foldCharacter(U'7', german).kind, CharacterKind::notALetter);
  EXPECT_EQ(foldCharacter(U'\u0301', german).kind, CharacterKind::mark);
}

}  // namespace
