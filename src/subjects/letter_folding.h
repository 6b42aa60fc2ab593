#pragma once
// Letters brought to the capitals of a subject's alphabet that a word list holds, by the Unicode
// data. A letter of the alphabet stays, as its capital. Any other letter folds: the usual letters
// without a canonical decomposition are written out (ß and ẞ as SS, Æ AE, Œ OE, Ø O, Ł L, Đ and ð
// D, þ TH, ı I, the ligature Ĳ as Y, the final ς as Σ) where the alphabet has what they become;
// else a letter with a canonical decomposition loses its marks (é: E, ǖ: U, ά: Α). So in latin,
// the letters A to Z, é is E; in German, Ä stays and ß is SS; in Russian, Й and Ё stay. Any other
// letter does not fold, but for one that the alphabet's table takes out of the language's letters
// (the Ukrainian apostrophe ʼ): that is a sign there, removed.

#include <string>

#include "platform/text/alphabets.h"

enum class CharacterKind {
  letter,       // folds to `folded`
  blank,        // a space of any width: one blank
  mark,         // a combining mark: dropped with the accents
  otherLetter,  // a letter without a form in the alphabet (Cyrillic in latin, ƀ, ...)
  control,      // a control character
  notALetter,   // digits, signs, symbols, invisible characters: removed
};

enum class LetterChange { none, accentsRemoved, writtenOut };

struct FoldedCharacter {
  CharacterKind kind = CharacterKind::notALetter;
  // For a letter: one or more capitals, as bytes of the alphabet's text code (A to Z in latin).
  std::string folded;
  LetterChange change = LetterChange::none;
};

FoldedCharacter foldCharacter(char32_t c, platform::AlphabetId alphabet = platform::latinAlphabet);
