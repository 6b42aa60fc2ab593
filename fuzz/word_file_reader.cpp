/*
 * Feeds arbitrary lines to the word file reader and checks the word count of each accepted file.
 */
#include "fuzz_lines.h"
#include "storage/word_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static WordTable words;
  int wordCount = -1;
  bool wordsLeftOver = false;
  if (readWordLines(fuzzLines(data, size), words, wordCount, wordsLeftOver)) {
    if (wordCount < 0 || wordCount > maxWordCount) __builtin_trap();
    // Words may be left over only when the table is full.
    if (wordsLeftOver && wordCount != maxWordCount) __builtin_trap();
  }
  return 0;
}
