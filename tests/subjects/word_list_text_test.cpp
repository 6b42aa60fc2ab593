// The bytes of a word list read as UTF-8 text: the encoding told by the byte-order mark, by the
// places of the NUL bytes, or named; the first line that is not of it.

#include "subjects/word_list_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

// Encodes the text without calling the reader under test. unitSize is 2 or 4. No byte-order mark
// is added, so a case that wants one puts U+FEFF first in its text.
std::string inUnits(std::u32string_view text, int unitSize, bool littleEndian) {
  std::string bytes;
  const auto put = [&](std::uint32_t unit) {
    for (int k = 0; k < unitSize; ++k) {
      // The first byte out is the lowest of the unit in little-endian order and the highest in
      // big-endian. For П, U+041F, in two-byte units the shifts are 0 and 8, giving 1F 04, or 8
      // and 0, giving 04 1F.
      const int shift = 8 * (littleEndian ? k : unitSize - 1 - k);
      bytes += static_cast<char>(unit >> shift & 0xFF);
    }
  };
  for (const char32_t c : text) {
    // A code point above U+FFFF does not fit one two-byte unit and becomes a surrogate pair:
    // U+1F414 less 0x10000 is 0xF414, whose upper ten bits 0x3D give D83D and lower ten bits 0x14
    // give DC14.
    if (unitSize == 2 && c > 0xFFFF) {
      put(0xD800 + ((c - 0x10000) >> 10));
      put(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      put(c);
    }
  }
  return bytes;
}

std::string utf16le(std::u32string_view text) { return inUnits(text, 2, true); }
std::string utf16be(std::u32string_view text) { return inUnits(text, 2, false); }
std::string utf32le(std::u32string_view text) { return inUnits(text, 4, true); }
std::string utf32be(std::u32string_view text) { return inUnits(text, 4, false); }

struct TextCase {
  const char* what;
  std::string bytes;
  std::string named;  // the encoding named on the command line
  std::string text;
  std::string encoding;
  // Expected true just in the UTF-16 and UTF-32 rows that have neither a mark nor a name.
  bool toldByNuls = false;
  // Counted from 1; 0 means that the whole text can be read. Rows with a bad line expect an empty
  // text but still an encoding.
  int badLine = 0;
};

TEST(WordListText, TheEncodingIsToldAndTheTextReadOrItsFirstBadLineNamed) {
  const std::string pets = "cat\r\ndög\nПёс\n";
  const std::u32string petsWide = U"cat\r\ndög\nПёс\n";
  const TextCase cases[] = {
      {"UTF-8", pets, "", pets, "UTF-8"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + pets, "", pets, "UTF-8"},
      {"UTF-16LE with its mark", utf16le(U"\uFEFF" + petsWide), "", pets, "UTF-16LE"},
      {"UTF-16BE with its mark", utf16be(U"\uFEFF" + petsWide), "", pets, "UTF-16BE"},
      {"UTF-16LE without a mark", utf16le(petsWide), "", pets, "UTF-16LE", true},
      {"UTF-16BE without a mark", utf16be(petsWide), "", pets, "UTF-16BE", true},
      {"Cyrillic UTF-16LE", utf16le(U"Пёс\nКот"), "", "Пёс\nКот", "UTF-16LE", true},
      {"one line of UTF-16BE", utf16be(U"hen"), "", "hen", "UTF-16BE", true},
      {"UTF-16LE past the BMP", utf16le(U"\uFEFFa\U0001F414b"), "", "a\U0001F414b", "UTF-16LE"},
      {"UTF-32LE with its mark", utf32le(U"\uFEFF" + petsWide), "", pets, "UTF-32LE"},
      {"UTF-32BE with its mark", utf32be(U"\uFEFF" + petsWide), "", pets, "UTF-32BE"},
      {"UTF-32LE without a mark", utf32le(petsWide), "", pets, "UTF-32LE", true},
      {"UTF-32BE without a mark", utf32be(petsWide), "", pets, "UTF-32BE", true},
      // A stray NUL in UTF-8 does not make it UTF-16: the line keeps it, to be named.
      {"UTF-8 with a NUL", "CAT\nD\0OG\nBIRD\n"s, "", "CAT\nD\0OG\nBIRD\n"s, "UTF-8"},
      {"Latin-1", "HEN\nCR\xC8ME\n", "", "", "UTF-8", false, 2},
      {"Latin-1 named", "HEN\nCR\xC8ME\n", "iso-8859-1", "HEN\nCRÈME\n", "iso-8859-1"},
      {"Windows-1252 named",
       "\x93"
       "Ann\x92"
       "s\x94\r\n",
       "windows-1252", "“Ann’s”\r\n", "windows-1252"},
      {"UTF-16 named, with its mark", utf16le(U"\uFEFFhen"), "UTF-16", "hen", "UTF-16"},
      {"a lone surrogate on line 2", utf16le(U"\uFEFFcat\n") + "\x00\xD8\n\x00"s, "", "",
       "UTF-16LE", false, 2},
      {"UTF-16 cut short", utf16le(U"\uFEFFcat\ndog") + "\x21", "", "", "UTF-16LE", false, 2},
      {"CR-only lines", "CAT\rDOG\r\xFF", "", "", "UTF-8", false, 3},
      {"an overlong slash", "\xC3\xA8\n\xC0\xAF", "", "", "UTF-8", false, 2},
      {"a surrogate", "\xED\xA0\x80", "", "", "UTF-8", false, 1},
      {"cut short", "OK\nOK\n\xE2\x82", "", "", "UTF-8", false, 3},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "", "", "UTF-8", false, 1},
      {"a continuation byte alone", "\x80", "", "", "UTF-8", false, 1},
      {"a mark that is not at the start", "OK\n\xFF\xFE\n", "", "", "UTF-8", false, 2},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    const WordListText list = readWordListText(c.bytes, c.named);
    EXPECT_EQ(list.text, c.text);
    EXPECT_EQ(list.encoding, c.encoding);
    EXPECT_EQ(list.toldByNuls, c.toldByNuls);
    EXPECT_EQ(list.badLine, c.badLine);
  }
}

}  // namespace
