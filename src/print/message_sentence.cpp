/*
 * Builds the phrase by comparing the two subject descriptions as text; a count of 0 would give "0
 * word", so callers check first.
 */
#include "print/message_sentence.h"

std::string messageSentence(const PuzzleRecord& puzzle) {
  const int count = puzzle.messageWordCount;
  std::string sentence = std::to_string(count);
  if (puzzle.messageSubjectDescription == puzzle.puzzleSubjectDescription) sentence += " other";
  sentence += " word";
  if (count > 1) sentence += "s";
  return sentence + " from the subject " + puzzle.messageSubjectDescription;
}
