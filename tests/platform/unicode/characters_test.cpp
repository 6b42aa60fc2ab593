// A letter and the combining marks after it as the one character that holds them, where Unicode
// has one; other text as it is.

#include "platform/unicode/characters.h"

#include <gtest/gtest.h>

namespace {

TEST(Characters, ALetterAndItsMarksComposeWhereUnicodeHasTheirCharacter) {
  const std::pair<std::u32string, std::u32string> cases[] = {
      {U"И\u0306", U"Й"},
      {U"Е\u0308", U"Ё"},
      {U"a\u0308", U"ä"},
      {U"ι\u0308\u0301", U"ΐ"},
      {U"а\u0301", U"а\u0301"},  // no Cyrillic a with an acute of its own
      {U"ЖУК", U"ЖУК"},
      {U"", U""},
      {std::u32string(1000, U'\u0301'), std::u32string(1000, U'\u0301')},
  };
  for (const auto& [text, composed] : cases)
    EXPECT_EQ(platform::composed(text), composed) << text.size();
}

}  // namespace
