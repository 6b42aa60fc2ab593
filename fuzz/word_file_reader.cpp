/*
 * Feeds arbitrary lines to the word file reader and traps when an accepted result breaks its
 * bounds: a count outside 0 to maxWordCount, a negative drop count, or words left over while the
 * table still has room.
 */
#include "fuzz_lines.h"
#include "storage/word_file.h"

// The first byte chooses the alphabet the rest is read in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static WordTable words;
  if (size == 0) return 0;
  const auto alphabet = static_cast<platform::AlphabetId>(data[0] % platform::alphabetCount());
  int wordCount = -1;
  bool wordsLeftOver = false;
  int wordsDropped = 0;
  if (readWordLines(fuzzLines(data + 1, size - 1), words, wordCount, wordsLeftOver, alphabet,
                    &wordsDropped)) {
    if (wordCount < 0 || wordCount > maxWordCount || wordsDropped < 0) __builtin_trap();
    if (wordsLeftOver && wordCount != maxWordCount) __builtin_trap();
    if (alphabet == platform::latinAlphabet) return 0;
    // Entries count from 1; a non-latin word may hold only capitals and blanks.
    for (int i = 1; i <= wordCount; ++i) {
      for (const char c : words[i].text.view()) {
        if (c != ' ' && !platform::isCapitalByte(alphabet, static_cast<unsigned char>(c)))
          __builtin_trap();
      }
    }
  }
  return 0;
}
