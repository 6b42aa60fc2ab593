#include "subjects/letter_folding.h"

#include <array>

namespace {

// U+00C0 to U+00FF and U+0100 to U+017F, one entry a code point: the base capital, '*' for a
// letter that does not fold, '-' for a sign, '#' for a letter written out in two.
constexpr std::string_view latin1Letters =
    "AAAAAA#CEEEEIIII*NOOOOO-OUUUUY*#"
    "AAAAAA#CEEEEIIII*NOOOOO-OUUUUY*Y";
constexpr std::string_view extendedALetters =
    "AAAAAACCCCCCCCDD"
    "**EEEEEEEEEEGGGG"
    "GGGGHH**IIIIIIII"
    "I***JJKK*LLLLLL*"
    "*LLNNNNNN***OOOO"
    "OO##RRRRRRSSSSSS"
    "SSTTTT**UUUUUUUU"
    "UUUUWWYYYZZZZZZ*";
static_assert(latin1Letters.size() == 64 && extendedALetters.size() == 128);

std::string_view writtenOut(char32_t c) {
  switch (c) {
    case 0x00C6:
    case 0x00E6:
      return "AE";
    case 0x00DF:
      return "SS";
    case 0x0152:
    case 0x0153:
      return "OE";
    default:
      return {};
  }
}

// Ø and Ł have no decomposition; they fold all the same, with their stroke taken as a mark.
FoldedCharacter fromTable(char entry, char32_t c) {
  if (entry == '-') return {};
  if (entry == '*') return {CharacterKind::otherLetter, {}, false};
  if (entry == '#') return {CharacterKind::letter, writtenOut(c), true};
  static constexpr std::string_view capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return {CharacterKind::letter, capitals.substr(static_cast<std::size_t>(entry - 'A'), 1), true};
}

struct Range {
  char32_t first, last;
};

// Spaces, marks and signs past Latin-1; everything else there counts as a letter.
constexpr Range blankRanges[] = {
    {0x00A0, 0x00A0}, {0x2000, 0x200A}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};
constexpr Range markRanges[] = {
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F}};
constexpr Range signRanges[] = {
    {0x0080, 0x00BF}, {0x02B0, 0x02FF},   {0x2000, 0x2BFF},   {0x2E00, 0x2E7F},
    {0x3000, 0x303F}, {0xD800, 0xF8FF},   {0xFE00, 0xFE1F},   {0xFE30, 0xFE6F},
    {0xFEFF, 0xFEFF}, {0xFF00, 0xFF20},   {0xFF3B, 0xFF40},   {0xFF5B, 0xFF65},
    {0xFFE0, 0xFFFF}, {0x1D000, 0x1D24F}, {0x1F000, 0x1FAFF}, {0xE0000, 0x10FFFF}};

template <std::size_t n>
bool within(const Range (&ranges)[n], char32_t c) {
  for (const Range& range : ranges) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

FoldedCharacter foldAscii(char32_t c) {
  static constexpr std::string_view capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (c == ' ' || c == '\t') return {CharacterKind::blank, " ", false};
  if (c >= 'A' && c <= 'Z') return {CharacterKind::letter, capitals.substr(c - 'A', 1), false};
  if (c >= 'a' && c <= 'z') return {CharacterKind::letter, capitals.substr(c - 'a', 1), false};
  return {};
}

}  // namespace

FoldedCharacter foldCharacter(char32_t c) {
  if (c < 0x80) return foldAscii(c);
  if (c >= 0x00C0 && c <= 0x00FF) return fromTable(latin1Letters[c - 0x00C0], c);
  if (c >= 0x0100 && c <= 0x017F) return fromTable(extendedALetters[c - 0x0100], c);
  // Ș ș Ț ț, the comma letters of Romanian.
  if (c >= 0x0218 && c <= 0x021B) return fromTable(c < 0x021A ? 'S' : 'T', c);
  if (within(blankRanges, c)) return {CharacterKind::blank, " ", false};
  if (within(markRanges, c)) return {CharacterKind::mark, {}, true};
  // µ, ª and º are letters of Latin-1 without a plain form.
  if (c == 0x00B5 || c == 0x00AA || c == 0x00BA) return {CharacterKind::otherLetter, {}, false};
  if (within(signRanges, c)) return {};
  return {CharacterKind::otherLetter, {}, false};
}
