#pragma once
// Hiding the candidate words in the grid, longest first, each along one of eight directions from
// a random start cell and a random first direction, crossing other words where letters agree.

#include <cstdint>
#include <string_view>

// The index difference between consecutive letters for direction 1 (right) to 8 (up and right),
// clockwise through down.
int directionStep(int direction);

// Empties the grid (every cell free) and the hidden-word table. placeWord relies on the grid
// having been emptied here and changed only by placeWord since.
void emptyGrid();
// Empties the grid, then tries every candidate in list order, setting `placed` and showing the
// running count in the open window (text area at least 41 x 2).
void placeCandidates();
// Hides one word and adds it to the hidden words, or returns false with the grid unchanged.
bool placeWord(std::string_view text);
