/*
 * Translates between Unicode characters and an alphabet's one-byte text code, and sorts and
 * capitalises the bytes of that code. Latin goes by ASCII letters and code page 437; the other
 * alphabets go by a letter's position in their table entry, added to a fixed first byte.
 * characterOf and byteOf handle one character, and the whole-text functions at the end build on
 * them, except that latin text is turned into UTF-8 by the code page's own function. The tables
 * are constants, so the calls need no order.
 */
#include "platform/text/alphabets.h"

#include <algorithm>
#include <array>

#include "platform/text/cp437.h"
#include "platform/text/cp437_text.h"
#include "platform/text/letters.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

constexpr Alphabet latin{"latin",
                         "Latin",
                         U"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                         U"abcdefghijklmnopqrstuvwxyz",
                         U"",
                         U"",
                         U"",
                         "",
                         U"",
                         ""};

// Id n has entry n - 1 here, as id 0 is latin; a new order of the entries gives the ids other
// meanings.
constexpr Alphabet generated[] = {
#include "platform/text/alphabet_table.inc"
};

constexpr int tableSize = 1 + static_cast<int>(std::size(generated));

constexpr char32_t noCharacter = U'\uFFFD';

// Counting ids past the table as latin also keeps the index in alphabetOf inside the array.
bool isLatin(AlphabetId id) { return id == latinAlphabet || id >= tableSize; }

}  // namespace

int alphabetCount() { return tableSize; }

bool isLetterOfSomeAlphabet(char32_t c) {
  if (c == noCharacter) return false;  // what a letter taken out without a capital form has
  for (int id = 0; id < alphabetCount(); ++id) {
    const Alphabet& alphabet = alphabetOf(static_cast<AlphabetId>(id));
    for (const std::u32string_view letters :
         {alphabet.capitals, alphabet.smalls, alphabet.takenOut, alphabet.takenOutUppers}) {
      if (letters.find(c) != std::u32string_view::npos) return true;
    }
  }
  return false;
}

const Alphabet& alphabetOf(AlphabetId id) {
  if (isLatin(id)) return latin;
  return generated[id - 1];
}

// The code must match exactly, in small and capital letters too.
std::optional<AlphabetId> alphabetCoded(std::string_view code) {
  for (int id = 0; id < tableSize; ++id) {
    if (alphabetOf(static_cast<AlphabetId>(id)).code == code) return static_cast<AlphabetId>(id);
  }
  return std::nullopt;
}

int letterCount(AlphabetId id) { return static_cast<int>(alphabetOf(id).capitals.size()); }

// The index is to be below letterCount(id): 2 gives 'C' for latin and 130 for another alphabet.
unsigned char capitalByte(AlphabetId id, int index) {
  const int first = isLatin(id) ? 'A' : firstCapitalByte;
  return static_cast<unsigned char>(first + index);
}

bool isCapitalByte(AlphabetId id, unsigned char byte) {
  if (isLatin(id)) return isCapital(static_cast<char>(byte));
  // With 30 letters the capitals take 128 to 157 and the small letters 192 to 221; the two ranges
  // stay apart up to 64 letters.
  return byte >= firstCapitalByte && byte < firstCapitalByte + letterCount(id);
}

bool isSmallByte(AlphabetId id, unsigned char byte) {
  if (isLatin(id)) return isSmallLetter(static_cast<char>(byte));
  return byte >= firstSmallByte && byte < firstSmallByte + letterCount(id);
}

unsigned char capitalOf(AlphabetId id, unsigned char byte) {
  if (!isSmallByte(id, byte)) return byte;
  if (isLatin(id)) {
    return static_cast<unsigned char>(upperCaseOf(static_cast<char>(byte)));
  }
  // Small letter 194 is at position 2, so its capital is 130.
  return static_cast<unsigned char>(byte - firstSmallByte + firstCapitalByte);
}

std::optional<unsigned char> takenOutCapitalByte(AlphabetId id, char32_t c) {
  const Alphabet& alphabet = alphabetOf(id);
  auto at = alphabet.takenOut.find(c);
  // U+FFFD fills the places of letters without a capital form, so a search for it would hit one of
  // those.
  if (at == std::u32string_view::npos && c != noCharacter) at = alphabet.takenOutUppers.find(c);
  if (at == std::u32string_view::npos) return std::nullopt;
  // The three taken-out strings run in parallel. A U+FFFD at this place is no capital of the
  // alphabet, so the search fails and the letter has no byte.
  const auto capital = alphabet.capitals.find(alphabet.takenOutCapitals[at]);
  if (capital == std::u32string_view::npos) return std::nullopt;
  return capitalByte(id, static_cast<int>(capital));
}

char32_t characterOf(AlphabetId id, unsigned char byte) {
  if (byte < 128) return byte;
  const Alphabet& alphabet = alphabetOf(id);
  if (isLatin(id)) return cp437ToUnicode(byte);
  if (isCapitalByte(id, byte)) return alphabet.capitals[byte - firstCapitalByte];
  if (isSmallByte(id, byte)) return alphabet.smalls[byte - firstSmallByte];
  return noCharacter;
}

std::optional<unsigned char> byteOf(AlphabetId id, char32_t c) {
  if (isLatin(id)) {
    if (c < 128) return static_cast<unsigned char>(c);
    const int code = unicodeToCp437(c);
    if (code < 0) return std::nullopt;
    return static_cast<unsigned char>(code);
  }
  // A letter of the alphabet that ASCII has too (A in German) takes the alphabet's byte.
  const Alphabet& alphabet = alphabetOf(id);
  // These searches come before the ASCII case below, so the way back can differ: where A is the
  // first capital, byte 65 reads as A, but A is written as 128.
  if (const auto at = alphabet.capitals.find(c); at != std::u32string_view::npos) {
    return static_cast<unsigned char>(firstCapitalByte + at);
  }
  if (const auto at = alphabet.smalls.find(c); at != std::u32string_view::npos) {
    return static_cast<unsigned char>(firstSmallByte + at);
  }
  if (c < 128) return static_cast<unsigned char>(c);
  return std::nullopt;
}

std::string textToUtf8(AlphabetId id, std::string_view text) {
  if (isLatin(id)) return cp437TextToUtf8(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (const char byte : text) appendUtf8(out, characterOf(id, static_cast<unsigned char>(byte)));
  return out;
}

std::optional<std::string> utf8ToText(AlphabetId id, std::string_view utf8) {
  const auto characters = decodeUtf8(utf8);
  if (!characters) return std::nullopt;
  std::string text;
  text.reserve(characters->size());
  for (const char32_t c : *characters) {
    // One character without a byte refuses the whole text; no part of it is returned.
    const auto byte = byteOf(id, c);
    if (!byte) return std::nullopt;
    text += static_cast<char>(*byte);
  }
  return text;
}

}  // namespace platform
