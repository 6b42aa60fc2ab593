#include "storage/puzzle_numbers.h"

#include <limits>

#include "storage/file_operation.h"
#include "storage/storage_state.h"
#include "storage/text_format.h"

namespace {

constexpr const char* puzzleNumberFile = "PUZZELNR.QZ";

// The printer counter holds the number of the next printer puzzle, the screen counter that of the
// last screen puzzle (the samples start it at 0). A number that a counter cannot hold (a
// hand-edited -5, or one past the largest) makes the next puzzle of its kind number 1, as the step
// after the largest does.
bool takePuzzleNumber(LineCursor& cursor, long lowest, std::int16_t& value) {
  std::string text;
  long number = 0;
  if (!takeNumberText(cursor, text) || !readWideNumberLine(text, number)) return false;
  const bool held = number >= lowest && number <= std::numeric_limits<std::int16_t>::max();
  value = static_cast<std::int16_t>(held ? number : lowest);
  return true;
}

}  // namespace

bool readPuzzleNumberLines(const std::vector<std::string>& lines, std::int16_t& printerNumber,
                           std::int16_t& screenNumber) {
  LineCursor cursor{lines};
  std::int16_t printer = 0;
  std::int16_t screen = 0;
  if (!takePuzzleNumber(cursor, 1, printer) || !takePuzzleNumber(cursor, 0, screen)) return false;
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
