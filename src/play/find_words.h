#pragma once
// Finding the hidden words of the screen puzzle: a cursor over the grid, a word marked by its
// first and last letter, the list of hidden words on F1, the stop question on Esc and the
// solution at the end.

#include <cstdint>
#include <string>

#include "generator/puzzle.h"

// State of one game.
struct ScreenGame {
  std::int16_t x = 1;  // cursor column, 1 to screenColumns
  std::int16_t y = 1;  // cursor row, 1 to screenRows
  std::int16_t wordsLeft = 0;
  std::int16_t stage = 0;  // 0 no start marked, 1 start marked
  std::int16_t startCell = 0;
  std::int16_t endCell = 0;
  friend bool operator==(const ScreenGame&, const ScreenGame&) = default;
};

// One game on a puzzle shown: the puzzle, whose cells and hidden words take the marks of the
// game, and where the game stands.
struct Game {
  PuzzleRecord& PuzzleGrid;
  ScreenGame screenGame;
};

// Draws the cell of column x and row y of the grid window in the colours its value calls for.
void drawCell(const PuzzleRecord& puzzle, int x, int y);
// Draws every cell in reading order.
void drawAllCells(const PuzzleRecord& puzzle);

// Runs the game on its puzzle, just shown; returns after the end display, with the grid window
// and the full-screen window closed.
void findWords(Game& game);
// The Esc dialog: Y or y ends the game.
void askStop(Game& game);
// The F1 window with every hidden word, the found ones highlighted.
void showWordList(const Game& game);

// "STILL   2 WORDS TO FIND." for the given count.
std::string wordListTitle(int wordsLeft);

// How the word list is laid out for the longest word length L and the hidden-word count.
struct WordListLayout {
  int perRow = 1;      // words per list line
  int listRows = 0;    // list lines
  int leftColumn = 1;  // text-area column where every line starts
};
WordListLayout wordListLayoutFor(int maxWordLength, int hiddenWordCount, int screenWidth);
