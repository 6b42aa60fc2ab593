#pragma once
// What the remaining letters of a puzzle form, in the words of the printout and its web page.

#include <string>

#include "generator/puzzle.h"

// "N words from the subject DESCRIPTION", "other" words when they come from the puzzle's own
// subject; in the puzzle's text code.
std::string messageSentence(const PuzzleRecord& puzzle);
