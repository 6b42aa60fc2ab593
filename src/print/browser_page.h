#pragma once
// The finished puzzle as a web page shows it and plays it.

#include "generator/puzzle.h"
#include "platform/print_job/web_puzzle.h"

// The puzzle, with the number it is printed under.
platform::PagePuzzle pagePuzzle(const PuzzleRecord& puzzle, int number);
