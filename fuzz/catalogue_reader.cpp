/*
 * Feeds arbitrary bytes, split into text lines, to the catalogue reader and traps when an accepted
 * catalogue holds a subject count or word count outside its limits.
 */
#include "fuzz_lines.h"
#include "storage/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SubjectTable table;
  std::int16_t count = 0;
  bool linesLeftOver = false;
  if (readCatalogueLines(fuzzLines(data, size), count, table, linesLeftOver)) {
    if (count < 0 || count > maxSubjectCount) __builtin_trap();
    for (int i = 1; i <= count; ++i) {
      if (table[i].wordCount < 0 || table[i].wordCount > maxWordCount) __builtin_trap();
    }
  }
  return 0;
}
