#pragma once
// The words of one subject in memory, and the subject word files (name + ".RBK") that hold each
// word with its used flag.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/fixed_string.h"
#include "storage/catalogue.h"

struct WordEntry {
  FixedString<19> text;
  // Set for a word that has been hidden in a puzzle.
  bool used = false;
};

using WordTable = std::array<WordEntry, maxWordCount + 1>;  // slots 1 to 500
// Turns the stored numbers 0 and 1 into flags.
inline constexpr std::array<bool, 2> flagValues = {false, true};

// Empties every slot of WordList: no text, not used.
void clearWordList();
// Reads subject i's word file into WordList, unless subject i is already loaded; the subject's
// wordCount becomes the number of words the file holds.
FileOutcome loadWordFile(std::int16_t subject);
// Replaces subject i's word file with the first wordCount slots of WordList.
FileOutcome saveWordFile(std::int16_t subject);

// True when subject i's word file is on disk, as a regular file.
bool wordFileOnDisk(std::int16_t subject);

// Reads every word with its flag from the lines of a word file, up to 500, into slots 1 to
// wordCount of `words`: a last word without its flag line is not used, blank lines at the end
// are no words; wordsLeftOver tells of words past the 500th. False, with `words` possibly
// half-changed, when a flag line holds no number.
bool readWordLines(const std::vector<std::string>& lines, WordTable& words, int& wordCount,
                   bool& wordsLeftOver);
// The lines of a word file for the first wordCount slots of WordList.
std::vector<std::string> wordLines(int wordCount);
