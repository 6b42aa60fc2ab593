#include "subjects/letter_folding.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/unicode/characters.h"

namespace {

using platform::AlphabetId;

struct WrittenOut {
  char32_t letter;
  std::u32string_view letters;
};

// The letters without a canonical decomposition that fold all the same, as their languages write
// them in plain letters.
constexpr WrittenOut writtenOutLetters[] = {
    {U'ß', U"SS"}, {U'ẞ', U"SS"}, {U'Æ', U"AE"}, {U'æ', U"AE"}, {U'Œ', U"OE"},
    {U'œ', U"OE"}, {U'Ø', U"O"},  {U'ø', U"O"},  {U'Ł', U"L"},  {U'ł', U"L"},
    {U'Đ', U"D"},  {U'đ', U"D"},  {U'Ð', U"D"},  {U'ð', U"D"},  {U'Þ', U"TH"},
    {U'þ', U"TH"}, {U'ı', U"I"},  {U'Ĳ', U"Y"},  {U'ĳ', U"Y"},  {U'ς', U"Σ"},
};

std::u32string_view writtenOut(char32_t c) {
  const auto* entry = std::ranges::find(writtenOutLetters, c, &WrittenOut::letter);
  return entry == std::end(writtenOutLetters) ? std::u32string_view{} : entry->letters;
}

// The byte of the capital of a letter of the alphabet, small or capital.
std::optional<unsigned char> capitalIn(AlphabetId alphabet, char32_t c) {
  const std::optional<unsigned char> byte = platform::byteOf(alphabet, c);
  if (!byte ||
      !(platform::isCapitalByte(alphabet, *byte) || platform::isSmallByte(alphabet, *byte)))
    return std::nullopt;
  return platform::capitalOf(alphabet, *byte);
}

// The capitals of letters of the alphabet; none when a letter is not one or there are none.
std::optional<std::string> capitalsIn(AlphabetId alphabet, std::u32string_view letters) {
  std::string capitals;
  for (const char32_t c : letters) {
    const std::optional<unsigned char> capital = capitalIn(alphabet, c);
    if (!capital) return std::nullopt;
    capitals += static_cast<char>(*capital);
  }
  if (capitals.empty()) return std::nullopt;
  return capitals;
}

// One base letter of a decomposition as capitals of the alphabet, written out if need be.
std::optional<std::string> baseCapitals(AlphabetId alphabet, char32_t base) {
  if (const std::optional<unsigned char> capital = capitalIn(alphabet, base))
    return std::string(1, static_cast<char>(*capital));
  return capitalsIn(alphabet, writtenOut(base));
}

// A letter that does not fold; one that the alphabet's table took out of the language's letters
// without a form to fold to (the Ukrainian apostrophe ʼ) is a sign there, removed as signs are.
FoldedCharacter unfolded(char32_t c, AlphabetId alphabet) {
  if (platform::alphabetOf(alphabet).takenOut.find(c) != std::u32string_view::npos) return {};
  return {CharacterKind::otherLetter, {}, LetterChange::none};
}

FoldedCharacter foldLetter(char32_t c, AlphabetId alphabet) {
  if (const std::optional<unsigned char> capital = capitalIn(alphabet, c))
    return {CharacterKind::letter, std::string(1, static_cast<char>(*capital)), LetterChange::none};
  if (std::optional<std::string> capitals = capitalsIn(alphabet, writtenOut(c)))
    return {CharacterKind::letter, std::move(*capitals), LetterChange::writtenOut};
  std::string folded;
  for (const char32_t part : platform::decomposedWithoutMarks(c)) {
    const std::optional<std::string> capitals = baseCapitals(alphabet, part);
    if (!capitals) return unfolded(c, alphabet);
    folded += *capitals;
  }
  if (folded.empty()) return unfolded(c, alphabet);
  return {CharacterKind::letter, folded, LetterChange::accentsRemoved};
}

bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Most lines are plain ASCII, which needs no look into the Unicode data.
FoldedCharacter foldAscii(char32_t c, AlphabetId alphabet) {
  if (c == ' ' || c == '\t') return {CharacterKind::blank, " ", LetterChange::none};
  if (isAsciiLetter(c)) {
    if (const std::optional<unsigned char> capital = capitalIn(alphabet, c))
      return {CharacterKind::letter, std::string(1, static_cast<char>(*capital)),
              LetterChange::none};
    return {CharacterKind::otherLetter, {}, LetterChange::none};
  }
  if (c < ' ' || c == 0x7F) return {CharacterKind::control, {}, LetterChange::none};
  return {};
}

}  // namespace

FoldedCharacter foldCharacter(char32_t c, AlphabetId alphabet) {
  if (c < 0x80) return foldAscii(c, alphabet);
  switch (platform::unicodeKindOf(c)) {
    case platform::UnicodeKind::letter:
      return foldLetter(c, alphabet);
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
