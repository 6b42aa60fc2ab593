/*
 * Runs the puzzle number reader on arbitrary lines; the numbers it leaves are not checked.
 */
#include "fuzz_lines.h"
#include "storage/puzzle_numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::int16_t printerNumber = 1;
  std::int16_t screenNumber = 1;
  readPuzzleNumberLines(fuzzLines(data, size), printerNumber, screenNumber);
  return 0;
}
