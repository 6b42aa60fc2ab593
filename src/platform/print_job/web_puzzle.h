#pragma once
// A finished puzzle as a page to play in a browser needs it: what the page shows, and the answers
// the page keeps encoded until the end. Texts are UTF-8.

#include <string>
#include <vector>

namespace platform {

struct PageWord {
  std::string text;
  // The cells of its first and last letters, rows and columns counted from 1.
  int firstRow = 0;
  int firstColumn = 0;
  int lastRow = 0;
  int lastColumn = 0;
};

struct PagePuzzle {
  int number = 0;
  // The code of the subject's alphabet ("ru", "el") for the page's lang where the subject's texts
  // stand; empty for latin, whose texts the page leaves in its own English.
  std::string language;
  std::string description;                // of the puzzle's subject
  std::vector<std::string> rows;          // the letters of each row, one character a cell; a
                                          // blank cell is a space
  std::vector<PageWord> words;            // in the order of the printed list
  std::string remainingLetters;           // the sentence about the letters no word covers,
  std::string messageSubject;             // which ends in this description of the message
                                          // words' subject, if any
  std::vector<std::string> messageWords;  // none when the remaining letters are random
};

}  // namespace platform
