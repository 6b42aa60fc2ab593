#include "storage/puzzle_numbers.h"

#include <limits>

#include "storage/file_operation.h"
#include "storage/text_format.h"

std::int16_t printerPuzzleNumber = 1;
std::int16_t screenPuzzleNumber = 1;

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

void loadPuzzleNumbers() {
  loadDataFile(puzzleNumberFile, [](const std::vector<std::string>& lines) {
    return readPuzzleNumberLines(lines, printerPuzzleNumber, screenPuzzleNumber);
  });
}

void savePuzzleNumbers() {
  saveDataFile(puzzleNumberFile, {numberLine(printerPuzzleNumber), numberLine(screenPuzzleNumber)});
}
