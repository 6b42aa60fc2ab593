#pragma once
// Letters of other alphabets brought to the plain capitals A to Z that a word list holds, by the
// Unicode data: a letter with a canonical decomposition loses its marks (é: E, ǖ: U); the usual
// letters without one are written out (ß and ẞ as SS, Æ AE, Œ OE, Ø O, Ł L, Đ and ð D, þ TH, ı I,
// the ligature Ĳ as Y); small letters become capitals. Any other letter does not fold.

#include <string>

enum class CharacterKind {
  letter,       // folds to `folded`
  blank,        // a space of any width: one blank
  mark,         // a combining mark: dropped with the accents
  otherLetter,  // a letter without a form in A to Z (Cyrillic, Greek, ƀ, ...)
  control,      // a control character
  notALetter,   // digits, signs, symbols, invisible characters: removed
};

enum class LetterChange { none, accentsRemoved, writtenOut };

struct FoldedCharacter {
  CharacterKind kind = CharacterKind::notALetter;
  std::string folded;  // for a letter: one or more capitals
  LetterChange change = LetterChange::none;
};

FoldedCharacter foldCharacter(char32_t c);
