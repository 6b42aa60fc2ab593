#pragma once
// The line-drawing characters of code page 437 for the single and the double line: the window
// frames on the screen and the printed frames are drawn from the same pieces.

struct LinePieces {
  char topLeft;
  char topRight;
  char bottomLeft;
  char bottomRight;
  char horizontal;
  char vertical;
  // Where a separator line meets the left and the right edge.
  char leftTee;
  char rightTee;
};

inline constexpr LinePieces singleLine = {'\xDA', '\xBF', '\xC0', '\xD9',
                                          '\xC4', '\xB3', '\xC3', '\xB4'};
inline constexpr LinePieces doubleLine = {'\xC9', '\xBB', '\xC8', '\xBC',
                                          '\xCD', '\xBA', '\xCC', '\xB9'};
