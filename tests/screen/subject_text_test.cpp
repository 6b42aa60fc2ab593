#include "screen/subject_text.h"

#include <gtest/gtest.h>

#include "platform/screen/text_screen.h"
#include "platform/text/alphabets.h"
#include "support/screen_test.h"

using namespace platform;

class SubjectTextTest : public ScreenTest {};

TEST_F(SubjectTextTest, ASubjectsBytesShowAsTheLettersOfItsAlphabet) {
  const struct {
    std::string_view alphabet;
    std::string_view shown;  // UTF-8
  } cases[] = {
      {"latin", "K\u00C4SE \u00E9 1"},
      {"de", "K\u00C4SE \u00DCBER 1"},
      {"ru", "\u0416\u0423\u041A \u0451\u0436"},
      {"el", "\u03A3\u039F\u03A6\u0399\u0391 \u03C9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alphabet);
    resetTextScreen();
    const AlphabetId alphabet = alphabetCoded(c.alphabet).value();
    const std::string bytes = utf8ToText(alphabet, c.shown).value();
    writeSubjectTextAt(3, 2, bytes, alphabet);
    writeSubjectText("!", alphabet);
    EXPECT_EQ(fake.textAt(3, 2, static_cast<int>(bytes.size()) + 1), std::string(c.shown) + "!");
  }
}

// A latin subject's text is code page 437: every byte, controls too, as writeText has it.
TEST_F(SubjectTextTest, ALatinSubjectsTextIsWrittenExactlyAsCodePage437) {
  std::string bytes;
  for (int code = 1; code < 256; ++code) bytes += static_cast<char>(code);
  setRegion(2, 2, 50, 20);
  writeText(bytes);
  const ScreenImage asCodePage = screenMemory();
  resetTextScreen();
  setRegion(2, 2, 50, 20);
  writeSubjectText(bytes, latinAlphabet);
  EXPECT_TRUE(screenMemory() == asCodePage);
}

TEST_F(SubjectTextTest, AByteThatStandsForNoLetterShowsAsTheReplacementCharacter) {
  const AlphabetId russian = alphabetCoded("ru").value();
  writeSubjectTextAt(1, 1, "\x80\xFF", russian);
  EXPECT_EQ(fake.textAt(1, 1, 2), "\u0410\uFFFD");
}
