#pragma once
// A search of the finished grid of its own, for the tests: where a text can be read in any of the
// eight directions, as sets of cells.

#include <set>
#include <string>
#include <vector>

#include "generator/puzzle.h"

using Cells = std::vector<int>;  // sorted

// Every set of cells of the grid just made on which the text reads, in any direction: capitals
// and blanks, filler letters as capitals too (in the text code of the grid's alphabet).
std::set<Cells> placesOf(const std::string& text);
// The cells of a hidden word.
Cells ownCells(const HiddenWord& word);
// How often the words read in the grid just made not wholly inside one hidden word, and inside
// one.
struct Readings {
  int outside = 0;
  int inside = 0;
};
Readings readingsOf(const std::vector<std::string>& words);
