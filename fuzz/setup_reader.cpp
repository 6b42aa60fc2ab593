/*
 * Parses arbitrary lines into copies of the global settings and colour table, so that what one
 * input changes in them does not carry over to the next, and checks the ranges of what was
 * accepted.
 */
#include "fuzz_lines.h"
#include "settings/settings.h"
#include "storage/setup_file.h"

// A settings file that is taken must leave every ranged value inside its range.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = [] {
    resetSettingsState();
    return true;
  }();
  (void)prepared;
  Settings target = settings;
  std::array<std::int16_t, colourTableSize + 1> colours = settings.colourTable;
  if (!readSetupLines(fuzzLines(data, size), target, colours)) return 0;
  if (target.frameStyle < 1 || target.frameStyle > 4) __builtin_trap();
  if (target.paperWidth < 21 || target.paperWidth > 80) __builtin_trap();
  for (int i = 1; i <= colourTableSize; ++i) {
    // Odd entries may go up to 15, even ones only to 7: a 12 passes in colours[1] but traps in
    // colours[2].
    if (colours[i] < 0 || colours[i] > (i % 2 == 1 ? 15 : 7)) __builtin_trap();
  }
  return 0;
}
