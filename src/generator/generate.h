#pragma once
// The one way both puzzle kinds make a puzzle.
//
// A caller sets the size with setPuzzleSize, lets the user pick a subject, opens the waiting
// window, calls generatePuzzle and then looks at fileSkipped first: when set, the puzzle is
// discarded; otherwise a puzzle not made means showImpossible (screen/impossible.h).

#include <cstdint>

// cellCount - T, T being cellCount / 100 * percentage truncated, with both operations rounded to
// a 40-bit significand, halfway cases away from zero (so T can fall one short of the exact value).
std::int16_t emptyCellTargetFor(int cellCount, int percentage);
// Sets cellCount to rows x columns and emptyCellTarget from the emptyCellPercentage setting.
void setPuzzleSize(std::int16_t rows, std::int16_t columns);

struct Generation {
  // False only when the subject has too few letters; the puzzle and the word list are then
  // untouched.
  bool made = false;
  // The last word-file operation of the generation was given up.
  bool fileSkipped = false;
};

// Makes a puzzle of rows x columns from the loaded subject, showing its progress and reaching the
// word files through generatorHooks.
Generation generatePuzzle(std::int16_t rows, std::int16_t columns);
