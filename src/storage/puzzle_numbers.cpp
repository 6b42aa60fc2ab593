#include "storage/puzzle_numbers.h"

#include <limits>

#include "storage/file_operation.h"
#include "storage/storage_state.h"
#include "storage/text_format.h"

namespace {
constexpr const char* puzzleNumberFile = "PUZZELNR.QZ";
}

bool readPuzzleNumberLines(const std::vector<std::string>& lines, std::int16_t& printerNumber,
                           std::int16_t& screenNumber) {
  LineCursor cursor{lines};
  std::int16_t printer = 0;
  std::int16_t screen = 0;
  if (!takeNumberLine(cursor, printer) || !takeNumberLine(cursor, screen)) return false;
  printerNumber = printer;
  screenNumber = screen;
  return true;
}

void advancePuzzleNumber(std::int16_t& number) {
  number = number == std::numeric_limits<std::int16_t>::max()
               ? 1
               : static_cast<std::int16_t>(number + 1);
}

FileOutcome loadPuzzleNumbers() {
  return loadDataFile(puzzleNumberFile, [](const std::vector<std::string>& lines) {
    return readPuzzleNumberLines(lines, storageState.printerPuzzleNumber,
                                 storageState.screenPuzzleNumber);
  });
}

FileOutcome savePuzzleNumbers() {
  return saveDataFile(puzzleNumberFile, {numberLine(storageState.printerPuzzleNumber),
                                         numberLine(storageState.screenPuzzleNumber)});
}
