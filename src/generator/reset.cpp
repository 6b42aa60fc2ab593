#include "generator/reset.h"

#include "generator/puzzle.h"
#include "generator/random_draws.h"

void resetGeneratorState() {
  PuzzleGrid = PuzzleRecord{};
  PuzzleGrid.messageSubjectDescription = " ";
  candidates = {};
  candidateCount = 0;
  drawSource = platform::randomBelow;
}
