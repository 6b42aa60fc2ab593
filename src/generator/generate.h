#pragma once
// The one way both puzzle kinds make a puzzle.
//
// A caller lets the user pick a subject, opens the waiting window, calls generatePuzzle with its
// request and then looks at fileSkipped first: when set, the puzzle is discarded; otherwise a
// puzzle not made means showImpossible (screen/impossible.h).

#include <cstdint>

#include "generator/puzzle.h"

// cellCount - T, T being cellCount / 100 * percentage truncated, with both operations rounded to
// a 40-bit significand, halfway cases away from zero (so T can fall one short of the exact value).
std::int16_t emptyCellTargetFor(int cellCount, int percentage);

// What a puzzle is to be: its size, the share of its cells the user wants left over for the
// remaining letters, how its words are hidden, and the subject whose loaded words it hides.
struct PuzzleRequest {
  std::int16_t rows = 0;
  std::int16_t columns = 0;
  std::int16_t emptyCellPercentage = 100;
  HidingRules rules;
  std::int16_t subject = 0;  // its place in SubjectCatalogue
};

struct Generation {
  // False only when the subject has too few letters; the word list is then untouched.
  bool made = false;
  // The last word-file operation of the generation was given up: the puzzle is to be discarded.
  bool fileSkipped = false;
  // The puzzle made: grid, hidden words, message words and their counts.
  PuzzleRecord PuzzleGrid;
};

// Makes the puzzle asked for, showing its progress and reaching the word files through
// the installed generator hooks.
Generation generatePuzzle(const PuzzleRequest& request);
