#pragma once
// The finished puzzle as a web page shows it and plays it.

#include "platform/printout/page_puzzle.h"

// The puzzle in the grid, with the number it is printed under.
platform::PagePuzzle pagePuzzle(int number);
