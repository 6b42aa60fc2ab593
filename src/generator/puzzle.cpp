/*
 * Picks words for a puzzle by random draws over WordList, using each word's used flag so that
 * words rotate between puzzles. checkEnoughLetters must succeed first, since chooseCandidates
 * walks the list until it has its letters and has no other way out. The candidates are then sorted
 * for placement, and releaseUnplacedWords clears the flags of those left out before the word file
 * is saved. All of it works on the shared generatorState and storageState, whose lists are counted
 * from 1.
 */
#include "generator/puzzle.h"

#include "generator/generator_hooks.h"
#include "generator/generator_state.h"
#include "generator/random_draws.h"
#include "generator/slot_sort.h"
#include "storage/disk_error.h"
#include "storage/loaded_words.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

int cellIndex(const PuzzleRecord& puzzle, int column, int row) {
  return (row - 1) * puzzle.columns + column;
}

namespace {

int lengthOf(const WordEntry& entry) { return static_cast<int>(entry.text.size()); }

bool eligible(const WordEntry& entry) {
  return lengthOf(entry) <= storageState.effectiveMaxWordLength;
}

// After loadedWordCount comes 1.
int nextWordIndex(int i) { return i >= storageState.loadedWordCount ? 1 : i + 1; }

}  // namespace

// Adding 9 before dividing by 10 rounds up: 225 cells with a target of 20 give 4284 / 10 = 428,
// less 20 = 408 letters.
int lettersNeeded(int cellCount, int emptyCellTarget) {
  // The fewest letters S with 10 x (S + target) >= 19 x cells.
  return (19 * cellCount + 9) / 10 - emptyCellTarget;
}

bool lettersSuffice(int letters) {
  return letters >= lettersNeeded(generatorState.PuzzleGrid.cellCount,
                                  generatorState.PuzzleGrid.emptyCellTarget);
}

int eligibleLetters(int wordCount) {
  int letters = 0;
  for (int i = 1; i <= wordCount; ++i) {
    if (eligible(storageState.WordList[i])) letters += lengthOf(storageState.WordList[i]);
  }
  return letters;
}

bool checkEnoughLetters() {
  int total = 0;
  int fresh = 0;
  for (int i = 1; i <= storageState.loadedWordCount; ++i) {
    if (!eligible(storageState.WordList[i])) continue;
    total += lengthOf(storageState.WordList[i]);
    if (!storageState.WordList[i].used) fresh += lengthOf(storageState.WordList[i]);
    // The rest of the list cannot change the outcome.
    if (lettersSuffice(fresh)) return true;
  }
  // Tested before any flag is cleared, so a subject that is too small keeps its rotation.
  if (!lettersSuffice(total)) return false;
  if (!lettersSuffice(fresh)) {
    freeLoadedWords();
  }
  return true;
}

void chooseCandidates() {
  generatorState.candidateCount = 0;
  // Late in a run most words are used, and the walk past them is most of the choosing.
  const int needed =
      lettersNeeded(generatorState.PuzzleGrid.cellCount, generatorState.PuzzleGrid.emptyCellTarget);
  int chosen = 0;
  int i = drawIndex(storageState.loadedWordCount);
  while (chosen < needed) {
    // Ends only if a fresh eligible word remains, which the letter check ensures while chosen is
    // below needed.
    while (storageState.WordList[i].used || !eligible(storageState.WordList[i]))
      i = nextWordIndex(i);
    const WordEntry& entry = storageState.WordList[i];
    ++generatorState.candidateCount;
    generatorState.candidates[generatorState.candidateCount] = {entry.text, false,
                                                                static_cast<std::int16_t>(i)};
    // Marked at once, so that a later draw in this loop cannot take the same word again.
    markWordUsed(i, true);
    chosen += lengthOf(entry);
    i = drawIndex(storageState.loadedWordCount);
  }
}

void sortCandidates() {
  // The length (longer first) above the first seven characters (greater first).
  const auto key = [](const CandidateWord& candidate) {
    const std::uint64_t firstSeven = leadingCharacters(candidate.text.view()) >> 8;
    // Smaller keys stand for earlier places: length 19 gives a top byte of 236, length 5 gives
    // 250. Inverting the characters puts greater text first, and the mask keeps the inverted top
    // byte out of the length.
    return (255 - candidate.text.size()) << 56 | (~firstSeven & 0x00FF'FFFF'FFFF'FFFF);
  };
  sortSlots(generatorState.candidates, generatorState.candidateCount, key,
            [](const CandidateWord& a, const CandidateWord& b) {
              // Texts alike in length and first seven characters share a key, so the full order is
              // repeated here.
              if (a.text.size() != b.text.size()) return b.text.size() <=> a.text.size();
              return b.text <=> a.text;
            });
}

FileOutcome releaseUnplacedWords() {
  for (int j = 1; j <= generatorState.candidateCount; ++j) {
    if (!generatorState.candidates[j].placed)
      markWordUsed(generatorState.candidates[j].wordIndex, false);
  }
  // Saved after the loop, so that the file gets the cleared flags.
  const FileOutcome saved = installedGeneratorHooks().saveWords(storageState.loadedSubject);
  // The puzzle's words would come round again: say so, and tell the caller.
  if (saved.fileSkipped) installedGeneratorHooks().warnDataLoss();
  return saved;
}

void sortHiddenWords() {
  sortSlots(
      generatorState.PuzzleGrid.hiddenWords, generatorState.PuzzleGrid.hiddenWordCount,
      [](const HiddenWord& word) { return leadingCharacters(word.text.view()); },
      [](const HiddenWord& a, const HiddenWord& b) { return a.text <=> b.text; });
}
