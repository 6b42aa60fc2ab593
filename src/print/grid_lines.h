#pragma once
// The lines of the framed grid as the printout and its answer key show them: a margin that
// centres the grid on the paper width, the frame pieces of the current style, and each cell's
// letter in every second column between a blank on each side.

#include <string>

#include "generator/puzzle.h"
#include "print/page_settings.h"
#include "print/printout_sheets.h"

// Which cells of a row show their letter; the others are blanks.
enum class ShownCells { all, hiddenWords, filler };

// Blanks before the frame: (paper width - 2 x columns) div 2, none when that is 0 or less.
int gridMargin(const PageSettings& page, int columns);
// The character position (from 0) of the letter of grid column `column` (from 1) in a grid line.
int gridCharacterOf(const PageSettings& page, int column, int columns);

PrintedLine gridTopEdge(const PageSettings& page, int columns);
PrintedLine gridBottomEdge(const PageSettings& page, int columns);
// Row `row` (from 1) of the puzzle's grid; without the frame its pieces are blanks too.
PrintedLine gridRow(const PageSettings& page, const PuzzleRecord& puzzle, int row, ShownCells shown,
                    bool framed = true);
