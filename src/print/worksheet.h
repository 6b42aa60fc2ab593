#pragma once
// The printout as a worksheet for pupils, for PDF pages: a title with the subject and the number,
// a line for name and date, the grid framed by lines with its letters as large as fit (14 to
// 24 pt where the grid allows), the hidden words in columns, the sentence on the remaining letters
// and a writing line for each message word. No solution: that stands on the key, a page of its own
// at the worksheet's scale. What does not fit the first page goes on pages headed "(Continued)".

#include <string>
#include <vector>

#include "generator/directions.h"
#include "platform/print_job/page_canvas.h"
#include "print/answer_key.h"

// The finished puzzle as the worksheet shows it; texts in UTF-8.
struct WorksheetPuzzle {
  std::string numberText;
  std::string description;
  int rows = 0, columns = 0;
  std::vector<PrintedLine> letters;  // a row a line, one character a cell
  std::vector<PrintedLine> hidden;   // the same with only the hidden words' letters
  std::vector<std::string> words;
  std::string remainingSentence;
  std::vector<std::string> messageWords;
  DirectionSet directions = allDirections;  // those the words may take
  struct Mark {
    int firstRow, firstColumn, lastRow, lastColumn;  // from 0
    int nesting;
  };
  std::vector<Mark> marks;
};

// "Words run → and ↓." for the directions, as arrows in the order of their numbers; empty
// for all eight.
std::string directionsSentence(DirectionSet directions);

// The puzzle in the grid, with the marks of its key; the sentence is in the puzzle's text code.
WorksheetPuzzle composeWorksheet(const PageSettings& page, const PuzzleRecord& grid,
                                 const std::string& numberText, const std::string& sentence,
                                 const AnswerKey& key);

void drawWorksheetPages(const WorksheetPuzzle& puzzle, platform::PageCanvas& canvas);
void drawWorksheetKeyPage(const WorksheetPuzzle& puzzle, platform::PageCanvas& canvas);
// The key as large as fits into an area of the page begun, for a page of four keys.
void drawWorksheetKeyIn(const WorksheetPuzzle& puzzle, platform::PageCanvas& canvas,
                        platform::PageArea area);
