#pragma once
// Whether each hidden word can be read in one place of the grid only: along any of the eight
// directions, a palindrome's two readings of the same cells being one place, and never inside
// another hidden word. Cells still free are read as no letter, so a copy counts only once every
// cell under it holds a letter.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "generator/copy_index.h"
#include "generator/placement_sets.h"

// Where a text reads: its first cell, the step from one letter's cell to the next, its length.
struct GridPlace {
  int firstCell = 0;
  int step = 0;
  int length = 0;
  int lastCell() const { return firstCell + (length - 1) * step; }
};

// What the check keeps of a word while its places are tried: the grid does not change between
// two tries, so the places where it reads on the cells that hold letters already, and its runs
// of three letters, are found once.
struct WordCopies {
  std::string_view text;
  bool ready = false;
  // Up to two of the places where it reads before a try writes it: a second one rules out every
  // try.
  std::array<GridPlace, 2> readings{};
  int readingCount = 0;
  std::array<WordRun, 17 * 2> runs{};
  int runCount = 0;
  std::array<RunFilter<9>, 2> roles;  // as in RunRoles
  // The runs by their hash into 64 lists: 1 + the index of a list's first run and of each run's
  // next one, 0 for none.
  static constexpr int runListBits = 6;
  std::array<std::int8_t, 1 << runListBits> runLists{};
  std::array<std::int8_t, 17 * 2> nextRuns{};
};

// True when a hidden word can be read through the cell somewhere else than where it is hidden.
// Looks only at the hidden words' runs of three letters that the cell's neighbours spell.
bool copyThrough(int cell);
// Fills in `word` for the text from the grid as it is, before a try writes the text into it;
// `grid` holds the same grid as sets of cells.
void prepareWordCopies(WordCopies& word, std::string_view text, const PlacementSets& grid);
// The word's letters stand on its cells from `firstCell` on by `step` already and `newCells` are
// those of them that were free before: true when every hidden word and this one can still be
// read in their own place only.
bool placementKeepsEachWordOnce(const WordCopies& word, int firstCell, int step,
                                std::span<const int> newCells);
