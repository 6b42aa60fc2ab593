#pragma once
// What the generator keeps between calls, in one record: the puzzle being made and shown, the
// candidate words of the last generation, the placement scan's working sets and the index of
// the hidden words' letters for the check of single copies. Its start values
// are those of a program that has made no puzzle yet.

#include <array>
#include <cstdint>

#include "generator/copy_index.h"
#include "generator/placement_sets.h"
#include "generator/puzzle.h"

struct GeneratorState {
  PuzzleRecord PuzzleGrid;
  std::array<CandidateWord, maxWordCount + 1> candidates{};  // slots 1 to candidateCount
  std::int16_t candidateCount = 0;
  PlacementSets placement;
  CopyIndex copies;
  friend bool operator==(const GeneratorState&, const GeneratorState&) = default;
};
extern GeneratorState generatorState;
