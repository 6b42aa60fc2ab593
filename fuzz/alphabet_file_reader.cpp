#include "fuzz_lines.h"
#include "storage/alphabet_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bool damaged = false;
  const AlphabetEntries entries = readAlphabetLines(fuzzLines(data, size), damaged);
  for (const AlphabetEntry& entry : entries) {
    if (entry.name.empty() || entry.alphabet == platform::latinAlphabet ||
        entry.alphabet >= platform::alphabetCount()) {
      __builtin_trap();
    }
  }
  // What is written back reads back the same; without entries no file is written.
  bool damagedAgain = false;
  if (!entries.empty() &&
      (readAlphabetLines(alphabetLines(entries), damagedAgain).size() != entries.size() ||
       damagedAgain)) {
    __builtin_trap();
  }
  return 0;
}
