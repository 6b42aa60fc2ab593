// Characters that code page 437 lacks, as the locale of the terminal gives them.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/terminal/terminal_controls.h"

namespace {

class TerminalGlyphTest : public testing::Test {
 protected:
  void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
  bool use(const char* locale) { return std::setlocale(LC_CTYPE, locale) != nullptr; }
};

// In UTF-8 a letter goes out as its UTF-8 bytes; where the locale lacks a character or shows it
// two columns wide, a question mark of one column stands for it, so that the frame stays whole.
TEST_F(TerminalGlyphTest, ALetterGoesOutInTheLocaleOrAsAQuestionMarkOfOneColumn) {
  if (!use("C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale";
  const struct {
    const char* locale;
    char32_t character;
    std::string bytes;
  } cases[] = {
      {"C.UTF-8", U'\u0416', "\u0416"},
      {"C.UTF-8", U'\u03C9', "\u03C9"},
      {"C.UTF-8", U'\u0141', "\u0141"},
      {"C.UTF-8", U'\u4E00', "?"},  // two columns wide
      {"C.UTF-8", U'\u0301', "?"},  // no column of its own
      {"C", U'\u0416', "?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.locale << " U+" << std::hex << unsigned(c.character));
    ASSERT_TRUE(use(c.locale));
    const platform::Glyph glyph = platform::terminalGlyphOf(c.character);
    EXPECT_EQ(glyph.bytes, c.bytes);
    EXPECT_EQ(glyph.width, 1);
    EXPECT_FALSE(glyph.alternate);
    EXPECT_EQ(platform::localeShowsInOneColumn(c.character), c.bytes != "?");
  }
}

}  // namespace
