#include "storage/puzzle_numbers.h"

#include "storage/file_operation.h"
#include "storage/text_format.h"

std::int16_t printerPuzzleNumber = 1;
std::int16_t screenPuzzleNumber = 1;

namespace {
constexpr const char* puzzleNumberFile = "PUZZELNR.QZ";
}

bool readPuzzleNumberLines(const std::vector<std::string>& lines, std::int16_t& printerNumber,
                           std::int16_t& screenNumber) {
  std::int16_t printer = 0;
  std::int16_t screen = 0;
  if (lines.size() < 2 || !readNumberLine(lines[0], printer) || !readNumberLine(lines[1], screen)) {
    return false;
  }
  printerNumber = printer;
  screenNumber = screen;
  return true;
}

void loadPuzzleNumbers() {
  loadDataFile(puzzleNumberFile, [](const std::vector<std::string>& lines) {
    return readPuzzleNumberLines(lines, printerPuzzleNumber, screenPuzzleNumber);
  });
}

void savePuzzleNumbers() {
  saveDataFile(puzzleNumberFile, {numberLine(printerPuzzleNumber), numberLine(screenPuzzleNumber)});
}
