/*
 * Answers questions about characters from ICU's data: kind, decomposition, composition, small
 * letter and script. ICU works in UTF-16, so the text functions convert to and from its units,
 * where a character past U+FFFF takes two. An ICU error is not reported to the caller; each
 * function that can meet one returns a fallback instead.
 */
#include "platform/unicode/characters.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>

namespace platform {

// Goes by Unicode's general category: a no-break space is a blank, but a tab is a control
// character and a soft hyphen is invisible.
UnicodeKind unicodeKindOf(char32_t c) {
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
      return UnicodeKind::letter;
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK:
      return UnicodeKind::mark;
    case U_SPACE_SEPARATOR:
      return UnicodeKind::blank;
    case U_CONTROL_CHAR:
      return UnicodeKind::control;
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED:
      return UnicodeKind::invisible;
    default:
      return UnicodeKind::other;
  }
}

// The result is also empty when ICU reports an error, or when the decomposition holds nothing but
// marks, as that of U+0344 does.
std::u32string decomposedWithoutMarks(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* decomposition = unorm2_getNFDInstance(&status);
  UChar units[32];
  const int32_t length =
      U_SUCCESS(status)
          ? unorm2_getDecomposition(decomposition, static_cast<UChar32>(c), units, 32, &status)
          : -1;
  std::u32string base;
  if (length < 0 || U_FAILURE(status)) return base;
  for (int32_t i = 0; i < length;) {
    UChar32 part;
    // U16_NEXT moves i on by one unit, or by two for a surrogate pair, so the loop has no step of
    // its own.
    U16_NEXT(units, i, length, part);
    if (unicodeKindOf(static_cast<char32_t>(part)) != UnicodeKind::mark)
      base += static_cast<char32_t>(part);
  }
  return base;
}

// The mapping is one character to one and does not depend on the locale.
char32_t smallLetterOf(char32_t c) {
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

std::u32string composed(std::u32string_view text) {
  std::u16string units;
  for (const char32_t c : text) {
    UChar pair[2];
    int32_t length = 0;
    U16_APPEND_UNSAFE(pair, length, static_cast<UChar32>(c));
    units.append(pair, pair + length);
  }
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* composition = unorm2_getNFCInstance(&status);
  // Unicode bounds the growth of a text by its composition at three times.
  std::u16string result(3 * units.size() + 1, u'\0');
  const int32_t length =
      U_SUCCESS(status)
          ? unorm2_normalize(composition, units.data(), static_cast<int32_t>(units.size()),
                             result.data(), static_cast<int32_t>(result.size()), &status)
          : -1;
  // On an error the text comes back as it was, not composed.
  if (length < 0 || U_FAILURE(status)) return std::u32string(text);
  std::u32string characters;
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U16_NEXT(result.data(), i, length, c);
    characters += static_cast<char32_t>(c);
  }
  return characters;
}

// Characters shared by many scripts, such as digits, give "Common"; "unknown" stands for a failed
// lookup.
std::string scriptNameOf(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  const char* name = U_SUCCESS(status) ? uscript_getName(script) : nullptr;
  return name ? name : "unknown";
}

}  // namespace platform
