#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform {
namespace {

// Only well-formed UTF-8 is decoded: each code by its shortest sequence, no surrogate, nothing
// past U+10FFFF. The edges of each rule are taken and the sequences just past them refused.
TEST(Utf8Test, OnlyWellFormedSequencesAreDecoded) {
  const struct {
    const char* bytes;
    std::optional<std::u32string> characters;
  } cases[] = {
      {"A\xD0\x96", U"A\u0416"},
      {"\xC2\x80", U"\u0080"},
      {"\xE0\xA0\x80", U"\u0800"},
      {"\xED\x9F\xBF", U"\uD7FF"},
      {"\xEE\x80\x80", U"\uE000"},
      {"\xF0\x90\x80\x80", U"\U00010000"},
      {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"\xC1\x81", std::nullopt},          // A in two bytes
      {"\xE0\x81\x81", std::nullopt},      // A in three
      {"\xE0\x80\x80", std::nullopt},      // code 0 in three
      {"\xE0\x90\x96", std::nullopt},      // Ж in three
      {"\xF0\x8F\xBF\xBF", std::nullopt},  // U+FFFF in four
      {"\xED\xA0\x80", std::nullopt},      // a surrogate
      {"\xF4\x90\x80\x80", std::nullopt},  // past U+10FFFF
      {"\xD0", std::nullopt},              // cut short
      {"\x96", std::nullopt},              // a byte that continues none
      {"\xD0\x41", std::nullopt},          // a sequence broken off
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(decodeUtf8(c.bytes), c.characters);
  }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(CodePointNameTest, HasAtLeastFourHexDigits) {
  EXPECT_EQ(codePointName(U'\x7'), "U+0007");
  EXPECT_EQ(codePointName(U'П'), "U+041F");
  EXPECT_EQ(codePointName(U'\U0001F600'), "U+1F600");
}

}  // namespace
}  // namespace platform
