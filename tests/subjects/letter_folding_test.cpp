// The folding of every letter of the Latin blocks from À to ɏ and of Latin Extended Additional
// against a table made once from the Unicode data, not from the library that the folding uses.

#include "subjects/letter_folding.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace
