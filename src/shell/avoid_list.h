#pragma once
// The words this run's puzzles must not spell (see AvoidedWords): the list that comes with the
// program unless MAZELOGRAF_AVOID or --avoid names a file of the teacher's own, one word a line,
// or "none".

#include <optional>
#include <string>

#include "generator/avoided_words.h"

struct AvoidList {
  // The program's own list of English words for latin puzzles; a teacher's words for the puzzles
  // of every alphabet they fold to.
  AvoidedWordLists words;
  std::string fault;  // why the list cannot be used; empty when it can
};

inline constexpr const char* avoidListFile = "avoided-words.txt";

// The list that --avoid names when given (`option`), else MAZELOGRAF_AVOID's, else the program's
// own. Each line is folded as an imported word is, into each alphabet (the program's own list into
// latin alone), its blanks removed; a word of fewer than 3 letters, or one that an import into
// every alphabet drops, is a fault that names its line.
AvoidList readAvoidList(const std::optional<std::string>& option);
