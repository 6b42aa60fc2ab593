#pragma once
// A search of the finished grid of its own, for the tests: where a text can be read in any of the
// eight directions, as sets of cells.

#include <set>
#include <string>
#include <vector>

#include "generator/puzzle.h"

using Cells = std::vector<int>;  // sorted

// Every set of cells on which the text reads, in any direction: capitals and blanks, filler
// letters as capitals too.
std::set<Cells> placesOf(const std::string& text);
// The cells of a hidden word.
Cells ownCells(const HiddenWord& word);
