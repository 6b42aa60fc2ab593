#pragma once
// The one puzzle being made and shown: the letter grid in reading order, the hidden words, the
// message words of the remaining letters; and the first steps of every generation, which choose
// the candidate words in random order with a rotation over the subject's words.

#include <array>
#include <cstdint>

#include "generator/avoided_words.h"
#include "generator/cell_values.h"
#include "generator/directions.h"
#include "platform/text/fixed_string.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"

inline constexpr int maxCellCount = 2000;  // the largest grid is 36 x 55 = 1980 cells
inline constexpr int maxHiddenWords = maxWordCount;
inline constexpr int maxMessageWords = 50;

struct HiddenWord {
  FixedString<19> text;
  std::int16_t firstCell = 0;
  std::int16_t lastCell = 0;
  // Index difference from one letter to the next; 0 once the player has found the word.
  std::int16_t step = 0;
  friend bool operator==(const HiddenWord&, const HiddenWord&) = default;
};

// How the words may be hidden: set for the run, before generation.
struct HidingRules {
  DirectionSet directions = allDirections;
  // Each hidden word readable in one place of the finished grid only.
  bool eachWordOnce = false;
  // Words the grid must not spell, by alphabet (none: the draws are as without the list).
  AvoidedWordLists avoided;
  friend bool operator==(const HidingRules&, const HidingRules&) = default;
};

struct PuzzleRecord {
  std::int16_t rows = 0;
  std::int16_t columns = 0;
  std::int16_t cellCount = 0;
  // Column x of row y is cell (y - 1) * columns + x.
  std::array<std::int16_t, maxCellCount + 1> cells{};  // indexed from 1
  // Cells left free once every candidate has been tried.
  std::int16_t freeCellCount = 0;
  // Cells the user wants left over for the remaining letters; set before generation.
  std::int16_t emptyCellTarget = 0;
  HidingRules rules;
  std::array<HiddenWord, maxHiddenWords + 1> hiddenWords{};  // slots 1 to hiddenWordCount
  std::int16_t hiddenWordCount = 0;
  // The words whose letters fill the free cells, in fill order; none for random letters.
  std::array<FixedString<19>, maxMessageWords + 1> messageWords{};  // slots 1 to 50
  std::int16_t messageWordCount = 0;
  FixedString<30> puzzleSubjectDescription;
  // " " when the remaining letters are random.
  FixedString<30> messageSubjectDescription = " ";
  // The puzzle subject's alphabet: what its letters and descriptions are written in.
  platform::AlphabetId alphabet = platform::latinAlphabet;
  friend bool operator==(const PuzzleRecord&, const PuzzleRecord&) = default;
};

// How many words a puzzle hides, and how many its remaining letters form.
struct PuzzleCounts {
  int hiddenWords = 0;
  int messageWords = 0;
};

// The index of column x, row y of the puzzle's grid.
int cellIndex(const PuzzleRecord& puzzle, int column, int row);

// The generator's working list: one slot per word a subject can hold.
struct CandidateWord {
  FixedString<19> text;
  bool placed = false;         // hidden by placement
  std::int16_t wordIndex = 0;  // its slot in WordList
  friend bool operator==(const CandidateWord&, const CandidateWord&) = default;
};

// The letters of candidate words that a grid of `cellCount` cells asks for: 1.9 letters a cell,
// less the empty-cell target.
int lettersNeeded(int cellCount, int emptyCellTarget);
// Whether `letters` of candidate words are enough for the grid being made.
bool lettersSuffice(int letters);
// The letters of the first `wordCount` words of WordList that a puzzle may take, being no longer
// than effectiveMaxWordLength: what the letter check counts, used or not.
int eligibleLetters(int wordCount);

// The operations of a generation, in the order the driver calls them.
// False when the subject's eligible words cannot fill the grid; clears every used flag when only
// the used words would make up the letters.
bool checkEnoughLetters();
// Takes fresh eligible words from random places of WordList until the letters suffice, marking
// each as used.
void chooseCandidates();
// Longer words first; of equal length the greater text first; equal texts keep their order.
void sortCandidates();
// Frees the candidates that found no place and saves the loaded subject's word file; a skipped
// save is followed by the data-loss warning.
FileOutcome releaseUnplacedWords();
// Hidden words in ascending character-code order; equal texts keep their order.
void sortHiddenWords();
