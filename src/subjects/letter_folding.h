#pragma once
// Letters of other alphabets brought to the plain capitals A to Z that a word list holds: the
// accented Latin letters lose their marks (as their canonical decomposition has them), a few
// letters without a decomposition are written out (ß as SS, Æ as AE, Œ as OE, Ø as O, Ł as L),
// small letters become capitals. The table is our own and covers Latin-1, Latin Extended-A and
// the Romanian comma letters; a letter past it counts as one that does not fold.

#include <string_view>

enum class CharacterKind {
  letter,       // folds to `folded`
  blank,        // a space of any width: one blank
  mark,         // a combining mark: dropped with the accents
  otherLetter,  // a letter without a plain form (Cyrillic, Greek, Þ, ...)
  notALetter,   // digits, signs, controls, symbols: removed
};

struct FoldedCharacter {
  CharacterKind kind = CharacterKind::notALetter;
  std::string_view folded;  // for a letter: one or two capitals
  bool accentRemoved = false;
};

FoldedCharacter foldCharacter(char32_t c);
