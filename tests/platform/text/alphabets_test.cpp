/*
 * Checks the alphabet tables and the one-byte text built on them. A language code is looked up to
 * give an alphabet id; with that id come the capitals and small letters, the byte of a letter and
 * the conversions to and from UTF-8. Latin text is code page 437, while Russian stands for the
 * others: ASCII as it is and one byte a letter, in the alphabet's order. Fixed samples come first,
 * and a sweep over all ids then ties letters, positions and bytes together. The tests share no
 * state.
 */
#include "platform/text/alphabets.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "platform/text/utf8.h"

namespace platform {
namespace {

// An unknown code is reported as a failure but does not stop the test: the latin alphabet stands
// in, so the remaining rows of a table of cases are still checked.
AlphabetId idOf(std::string_view code) {
  const auto id = alphabetCoded(code);
  EXPECT_TRUE(id.has_value()) << code;
  return id.value_or(latinAlphabet);
}

std::string capitalsOf(std::string_view code) { return utf8Of(alphabetOf(idOf(code)).capitals); }

// The letters as the schools teach them: CLDR's data must still give exactly these.
TEST(AlphabetsTest, EachLanguageHasTheLettersItsSchoolsTeach) {
  const struct {
    std::string_view code;
    std::string_view capitals;
  } cases[] = {
      {"latin", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {"de", "AÄBCDEFGHIJKLMNOÖPQRSTUÜVWXYZ"},
      {"es", "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ"},
      {"da", "ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ"},
      {"nb", "ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ"},
      {"sv", "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ"},
      {"fi", "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ"},
      {"is", "AÁBDÐEÉFGHIÍJKLMNOÓPRSTUÚVXYÝÞÆÖ"},
      {"pl", "AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ"},
      {"cs", "AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ"},
      {"sk", "AÁÄBCČDĎEÉFGHIÍJKLĹĽMNŇOÓÔPQRŔSŠTŤUÚVWXYÝZŽ"},
      {"hu", "AÁBCDEÉFGHIÍJKLMNOÓÖŐPQRSTUÚÜŰVWXYZ"},
      {"ro", "AĂÂBCDEFGHIÎJKLMNOPQRSȘTȚUVWXYZ"},
      {"hr", "ABCČĆDĐEFGHIJKLMNOPRSŠTUVZŽ"},
      {"sl", "ABCČDEFGHIJKLMNOPRSŠTUVZŽ"},
      {"tr", "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"},
      {"lt", "AĄBCČDEĘĖFGHIĮYJKLMNOPRSŠTUŲŪVZŽ"},
      {"lv", "AĀBCČDEĒFGĢHIĪJKĶLĻMNŅOPRSŠTUŪVZŽ"},
      {"et", "ABCDEFGHIJKLMNOPQRSŠZŽTUVWÕÄÖÜXY"},
      {"el", "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"},
      {"ru", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
      {"uk", "АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ"},
      {"bg", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ"},
      {"sr", "АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ"},
  };
  // EXPECT, not ASSERT, so one run names all languages whose letters have changed.
  for (const auto& [code, capitals] : cases) EXPECT_EQ(capitalsOf(code), capitals) << code;
  // Ties the table above to the program's: an alphabet added there without a row here fails, as
  // its letters would otherwise go unchecked.
  EXPECT_EQ(alphabetCount(), static_cast<int>(std::size(cases)));
}

// The lookup itself must say that there is no such alphabet. The fallback to latin belongs to idOf
// above, so these codes are passed to alphabetCoded directly.
TEST(AlphabetsTest, FrenchItalianPortugueseAndDutchAreNoAlphabetsOfTheirOwn) {
  for (const char* code : {"fr", "it", "pt", "nl", "en", ""}) {
    EXPECT_FALSE(alphabetCoded(code).has_value()) << code;
  }
}

TEST(AlphabetsTest, TurkishSmallLettersKeepTheirDots) {
  const Alphabet& turkish = alphabetOf(idOf("tr"));
  const auto dotless = turkish.capitals.find(U'I');
  const auto dotted = turkish.capitals.find(U'İ');
  EXPECT_EQ(turkish.smalls[dotless], U'ı');
  EXPECT_EQ(turkish.smalls[dotted], U'i');
}

TEST(AlphabetsTest, LatinTextIsCodePage437) {
  // 0x8E is Ä in code page 437. The literal is split because B and C are hex digits, and "\x8EBC"
  // would be read as one escape.
  EXPECT_EQ(textToUtf8(latinAlphabet,
                       "\x8E"
                       "BC"),
            "ÄBC");
  EXPECT_EQ(utf8ToText(latinAlphabet, "ÄBC"),
            "\x8E"
            "BC");
  EXPECT_EQ(capitalByte(latinAlphabet, 0), 'A');
  EXPECT_EQ(capitalOf(latinAlphabet, 'q'), 'Q');
  EXPECT_EQ(capitalOf(latinAlphabet, 0x84), 0x84);  // ä stays: latin has no small ä
  EXPECT_FALSE(utf8ToText(latinAlphabet, "Ж").has_value());
}

TEST(AlphabetsTest, OtherTextKeepsAsciiAndGivesEachLetterOneByteInOrder) {
  const AlphabetId russian = idOf("ru");
  // Six characters in nine bytes of UTF-8, as Ё, ж and й take two each; the text has one byte for
  // each of the six.
  const auto text = utf8ToText(russian, "Ёж 5-й");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->size(), 6u);
  EXPECT_TRUE(isCapitalByte(russian, static_cast<unsigned char>((*text)[0])));
  EXPECT_TRUE(isSmallByte(russian, static_cast<unsigned char>((*text)[1])));
  EXPECT_EQ((*text)[2], ' ');
  EXPECT_EQ(textToUtf8(russian, *text), "Ёж 5-й");
  EXPECT_EQ(textToUtf8(russian, std::string(1, static_cast<char>(capitalOf(russian, (*text)[1])))),
            "Ж");
  // Capital bytes sort as the alphabet does: Е, Ё, Ж.
  const auto e = byteOf(russian, U'Е');
  // Unicode has Ё at U+0401, before Е at U+0415, so bytes given out by code point would fail the
  // comparison below.
  const auto yo = byteOf(russian, U'Ё');
  const auto zhe = byteOf(russian, U'Ж');
  // The three are optionals and must hold a value before they are dereferenced.
  ASSERT_TRUE(e && yo && zhe);
  EXPECT_LT(*e, *yo);
  EXPECT_LT(*yo, *zhe);
  EXPECT_FALSE(utf8ToText(russian, "Ä").has_value());     // a letter of another alphabet
  EXPECT_FALSE(utf8ToText(russian, "\xD0").has_value());  // no UTF-8
  EXPECT_EQ(characterOf(russian, 0xFF), U'\uFFFD');       // past the 33 small letters
}

// A letter the table took out of a language is written in capitals as one of the alphabet's.
TEST(AlphabetsTest, ALetterTakenOutIsWrittenAsTheCapitalItsLanguageWrites) {
  const struct {
    std::string_view code;
    char32_t letter;
    // Empty where takenOutCapitalByte must give no byte at all.
    std::optional<char32_t> capital;
  } cases[] = {
      {"el", U'ς', U'Σ'},
      {"el", U'ά', U'Α'},
      {"el", U'ΐ', U'Ι'},
      {"el", U'ϋ', U'Υ'},
      {"es", U'é', U'E'},
      {"es", U'ü', U'U'},
      {"fi", U'š', U'S'},
      // Their capital forms, which Caps Lock types, as the same capital.
      {"el", U'Ά', U'Α'},
      {"el", U'Ώ', U'Ω'},
      {"el", U'Ϊ', U'Ι'},
      {"es", U'Ú', U'U'},
      {"nb", U'Ô', U'O'},
      {"sv", U'É', U'E'},
      {"fi", U'Ž', U'Z'},
      {"el", U'\uFFFD', std::nullopt},  // what ΐ, without a capital form, is listed with
      {"latin", U'É', std::nullopt},
      {"de", U'ß', std::nullopt},  // two letters, SS
      {"uk", U'ʼ', std::nullopt},  // a sign
      {"el", U'σ', std::nullopt},  // a letter of the alphabet itself
      {"latin", U'é', std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + utf8Of(std::u32string(1, c.letter)));
    const AlphabetId id = idOf(c.code);
    const std::optional<unsigned char> byte = takenOutCapitalByte(id, c.letter);
    // Once both are known to be present or absent together, a byte found means that c.capital may
    // be dereferenced too.
    ASSERT_EQ(byte.has_value(), c.capital.has_value());
    if (byte) {
      EXPECT_EQ(characterOf(id, *byte), *c.capital);
    }
  }
}

TEST(AlphabetsTest, EveryCharacterOfEveryAlphabetGoesThereAndBack) {
  for (int index = 0; index < alphabetCount(); ++index) {
    // Ids are the numbers from 0 to alphabetCount() - 1 without a gap; the cast relies on it.
    const auto id = static_cast<AlphabetId>(index);
    const Alphabet& alphabet = alphabetOf(id);
    // Must hold before the loop, which reads both strings with the same index.
    ASSERT_EQ(alphabet.capitals.size(), alphabet.smalls.size()) << alphabet.code;
    std::set<char32_t> seen;
    for (std::size_t i = 0; i < alphabet.capitals.size(); ++i) {
      const auto capital = byteOf(id, alphabet.capitals[i]);
      ASSERT_TRUE(capital.has_value()) << alphabet.code;
      EXPECT_EQ(*capital, capitalByte(id, static_cast<int>(i)));
      EXPECT_EQ(characterOf(id, *capital), alphabet.capitals[i]);
      const auto small = byteOf(id, alphabet.smalls[i]);
      ASSERT_TRUE(small.has_value()) << alphabet.code;
      // The small letter is checked by way of its capital: both must lead to the same byte, or
      // changing case would give another letter.
      EXPECT_EQ(capitalOf(id, *small), *capital) << alphabet.code;
      // insert reports false for a letter already there, so a capital listed twice in one alphabet
      // fails.
      EXPECT_TRUE(seen.insert(alphabet.capitals[i]).second) << alphabet.code;
    }
  }
}

}  // namespace
}  // namespace platform
