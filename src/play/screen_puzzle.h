#pragma once
// The screen puzzle: made from a subject the user picks, numbered, shown in a full-screen window
// with the letter grid centred in a framed box, and played with the cursor.

#include <string>

#include "generator/puzzle.h"

// Main-menu choice 1.
void playScreenPuzzle(const HidingRules& rules);

// The framed box around the grid, in screen columns and rows.
struct GridBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
// The box for a grid of `rows` by `columns` on a screen `screenWidth` columns wide.
GridBox gridBoxFor(int rows, int columns, int screenWidth);

// "  7 WORDS HIDDEN IN MAZELOGRAF NUMBER 12" for the puzzle just made.
std::string puzzleTitle(const PuzzleRecord& puzzle);
// Whether the remaining letters are random or form words of which subject.
std::string puzzleFooter(const PuzzleRecord& puzzle);

// Opens the full-screen window and the grid window and draws every cell; the grid's interior is
// then the active region.
void showPuzzle(const PuzzleRecord& puzzle);
