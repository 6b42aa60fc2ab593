#pragma once
// The answer key of a printout: one more sheet headed "MAZELOGRAF nr N: answer key" with the
// grid in its frame. As text only the letters of hidden words stand in it; as a page every
// letter stands, the message letters lighter, and each hidden word is marked by a rounded
// outline from the centre of its first letter to the centre of its last.

#include <string>
#include <vector>

#include "generator/puzzle.h"
#include "platform/print_job/page_canvas.h"
#include "print/page_settings.h"
#include "print/pdf_pages.h"
#include "print/printout_sheets.h"

// A puzzle as its key shows it.
struct AnswerKey {
  PrintedSheet hiddenLetters;  // the text key: frame, heading and the hidden words' letters
  PrintedSheet fillerLetters;  // only the other letters, in the same places
  // First and last letter of each hidden word, as (line, character) of the sheet.
  struct Mark {
    int firstLine, firstCharacter, lastLine, lastCharacter;
    int nesting = 0;  // how many longer marks on its line it shares cells with (at most 2)
  };
  std::vector<Mark> marks;
};

// Neighbouring diagonals lie about 0.85 em apart: their outlines stay within 0.8 em across, line
// included. Outlines are thin lines, so that the letters of words that cross show through.
inline constexpr double diagonalMarkRadiusInEms = 0.36;
inline constexpr double markLineInEms = 0.05;
// The radius of an outline that lies inside `nesting` others.
double nestedRadius(double radius, int nesting);

// The key of the puzzle printed with this number.
AnswerKey composeAnswerKey(const PageSettings& page, const PuzzleRecord& puzzle,
                           const std::string& puzzleNumberText);

// The key on a page of its own, in the printout's geometry.
void drawAnswerKeyPage(const AnswerKey& key, const SheetGeometry& geometry,
                       platform::PageCanvas& canvas);
// The key as large as fits into an area of the page begun.
void drawAnswerKeyIn(const AnswerKey& key, platform::PageCanvas& canvas, platform::PageArea area);
