#include "fuzz_lines.h"
#include "storage/word_file.h"

// The first two bytes give the word count the catalogue would claim, beyond 500 too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static WordTable words;
  const int wordCount = (data[0] | data[1] << 8) % 700 - 50;
  readWordLines(fuzzLines(data + 2, size - 2), wordCount, words);
  return 0;
}
