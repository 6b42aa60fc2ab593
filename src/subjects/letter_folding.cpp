#include "subjects/letter_folding.h"

#include <algorithm>
#include <string_view>

#include "platform/unicode/characters.h"

namespace {

struct WrittenOut {
  char32_t letter;
  std::string_view capitals;
};

// The letters without a canonical decomposition that fold all the same, as their languages write
// them in plain letters.
constexpr WrittenOut writtenOutLetters[] = {
    {U'ß', "SS"}, {U'ẞ', "SS"}, {U'Æ', "AE"}, {U'æ', "AE"}, {U'Œ', "OE"}, {U'œ', "OE"}, {U'Ø', "O"},
    {U'ø', "O"},  {U'Ł', "L"},  {U'ł', "L"},  {U'Đ', "D"},  {U'đ', "D"},  {U'Ð', "D"},  {U'ð', "D"},
    {U'Þ', "TH"}, {U'þ', "TH"}, {U'ı', "I"},  {U'Ĳ', "Y"},  {U'ĳ', "Y"},
};

std::string_view writtenOut(char32_t c) {
  const auto* entry = std::ranges::find(writtenOutLetters, c, &WrittenOut::letter);
  return entry == std::end(writtenOutLetters) ? std::string_view{} : entry->capitals;
}

char capitalOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c);
  return 0;
}

// One base letter of a decomposition as capitals; empty when it has no form in A to Z.
std::string capitalsOf(char32_t base) {
  if (const char capital = capitalOf(base)) return std::string(1, capital);
  return std::string(writtenOut(base));
}

FoldedCharacter foldLetter(char32_t c) {
  if (const std::string_view capitals = writtenOut(c); !capitals.empty())
    return {CharacterKind::letter, std::string(capitals), LetterChange::writtenOut};
  const std::u32string base = platform::decomposedWithoutMarks(c);
  std::string folded;
  for (const char32_t part : base) {
    const std::string capitals = capitalsOf(part);
    if (capitals.empty()) return {CharacterKind::otherLetter, {}, LetterChange::none};
    folded += capitals;
  }
  if (folded.empty()) return {CharacterKind::otherLetter, {}, LetterChange::none};
  return {CharacterKind::letter, folded, LetterChange::accentsRemoved};
}

// Most lines are plain ASCII, which needs no look into the Unicode data.
FoldedCharacter foldAscii(char32_t c) {
  if (c == ' ' || c == '\t') return {CharacterKind::blank, " ", LetterChange::none};
  if (const char capital = capitalOf(c))
    return {CharacterKind::letter, std::string(1, capital), LetterChange::none};
  if (c < ' ' || c == 0x7F) return {CharacterKind::control, {}, LetterChange::none};
  return {};
}

}  // namespace

FoldedCharacter foldCharacter(char32_t c) {
  if (c < 0x80) return foldAscii(c);
  switch (platform::unicodeKindOf(c)) {
    case platform::UnicodeKind::letter:
      return foldLetter(c);
    case platform::UnicodeKind::blank:
      return {CharacterKind::blank, " ", LetterChange::none};
    case platform::UnicodeKind::mark:
      return {CharacterKind::mark, {}, LetterChange::accentsRemoved};
    case platform::UnicodeKind::control:
      return {CharacterKind::control, {}, LetterChange::none};
    case platform::UnicodeKind::invisible:
    case platform::UnicodeKind::other:
      break;
  }
  return {};
}
