#pragma once
// What the Unicode data say of a character: its kind, its canonical decomposition and its script.
// This room is the program's one user of ICU, which keeps those data, so that the layers above
// ask our own small questions and never see the library.

#include <string>
#include <string_view>

namespace platform {

enum class UnicodeKind {
  letter,
  mark,       // a combining mark
  blank,      // a space of any width
  control,    // C0 and C1 control characters and DEL
  invisible,  // format characters, line and paragraph separators, private and unassigned ones
  other,      // digits, signs, symbols
};

UnicodeKind unicodeKindOf(char32_t c);
// The characters of c's full canonical decomposition without its marks ("e" for é, "Æ" for Ǣ);
// an empty string when c has no canonical decomposition.
std::u32string decomposedWithoutMarks(char32_t c);
// The text in Unicode's composed form: a letter and the combining marks after it as the one
// character that holds them all where there is one (И and a breve as Й).
std::u32string composed(std::u32string_view text);
// The small letter of a capital (Ά: ά), by Unicode's simple case mapping; any other character as
// it is.
char32_t smallLetterOf(char32_t c);
// The English name of the script c belongs to ("Cyrillic", "Latin").
std::string scriptNameOf(char32_t c);

}  // namespace platform
