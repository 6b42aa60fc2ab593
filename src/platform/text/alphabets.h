#pragma once
// The alphabets a subject can be written in, and the one-byte code of a subject's text in each.
//
// `latin` is the program's own: its letters are A to Z and its text is code page 437, as every
// subject always had. Every other alphabet comes from a table made at build time from CLDR's
// exemplar characters (cmake/make_alphabet_table.cpp names the letters it takes out or adds). Its
// text code gives capital i (from 0, in the alphabet's order) the byte 128 + i and its small
// letter the byte 192 + i, so a word stays one byte a letter and the bytes of its capitals sort
// in the alphabet's order; other ASCII characters keep their bytes below 128, and the rest of
// the bytes stand for no character.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using AlphabetId = std::uint8_t;
inline constexpr AlphabetId latinAlphabet = 0;

struct Alphabet {
  std::string_view code;         // "latin", "de", "ru": what files and options name
  std::string_view name;         // in English: "Latin", "German"
  std::u32string_view capitals;  // in the alphabet's order
  std::u32string_view smalls;    // the small letter of each capital
  std::u32string_view takenOut;  // small letters of CLDR's set left out
  // The capital form of each letter taken out (Ά of ά), which Caps Lock types; U+FFFD for none.
  std::u32string_view takenOutUppers;
  // The capital each letter taken out is written as (ς as Σ, ά as Α); U+FFFD for none (ß).
  std::u32string_view takenOutCapitals;
  std::string_view whyTakenOut;
  std::u32string_view added;  // small letters added to CLDR's set
  std::string_view whyAdded;
};

int alphabetCount();
// A letter of an alphabet, or one of its language that the alphabet took out (Greek ς, ά, Ά).
bool isLetterOfSomeAlphabet(char32_t c);
// Ids run from 0 (latin) to alphabetCount() - 1; any other id is taken as latin.
const Alphabet& alphabetOf(AlphabetId id);
std::optional<AlphabetId> alphabetCoded(std::string_view code);

inline constexpr unsigned char firstCapitalByte = 128;
inline constexpr unsigned char firstSmallByte = 192;

int letterCount(AlphabetId id);
// The byte of capital `index` (from 0): 'A' + index for latin.
unsigned char capitalByte(AlphabetId id, int index);
bool isCapitalByte(AlphabetId id, unsigned char byte);
bool isSmallByte(AlphabetId id, unsigned char byte);
// The capital of a small letter's byte; any other byte as it is.
unsigned char capitalOf(AlphabetId id, unsigned char byte);
// The byte of the capital that a letter the alphabet took out, or its capital form, is written as
// in capitals (Greek ς as Σ, ά and Ά as Α); none for any other character and for one written as
// several letters (ß).
std::optional<unsigned char> takenOutCapitalByte(AlphabetId id, char32_t c);

// The character of a byte of the text code (for latin, code page 437's, control glyphs aside:
// bytes below 128 are ASCII); U+FFFD for a byte that stands for none.
char32_t characterOf(AlphabetId id, unsigned char byte);
// The byte of a character; none when the text code has none.
std::optional<unsigned char> byteOf(AlphabetId id, char32_t c);

std::string textToUtf8(AlphabetId id, std::string_view text);
// None when the UTF-8 is not well formed or holds a character the text code lacks.
std::optional<std::string> utf8ToText(AlphabetId id, std::string_view utf8);

}  // namespace platform
