#pragma once
// The words this run's puzzles must not spell (see AvoidedWords): the list that comes with the
// program unless MAZELOGRAF_AVOID or --avoid names a file of the teacher's own, one word a line,
// or "none".

#include <optional>
#include <string>
#include <vector>

struct AvoidList {
  std::vector<std::string> words;  // capitals A to Z
  std::string fault;               // why the list cannot be used; empty when it can
};

inline constexpr const char* avoidListFile = "avoided-words.txt";

// The list that --avoid names when given (`option`), else MAZELOGRAF_AVOID's, else the program's
// own. Each line is folded as an imported word is, its blanks removed; a word of fewer than 3
// letters, or one that an import drops, is a fault that names its line.
AvoidList readAvoidList(const std::optional<std::string>& option);
