#include "storage/puzzle_numbers.h"

#include <functional>
#include <limits>

#include "storage/disk_error.h"
#include "storage/file_operation.h"
#include "storage/text_format.h"

std::int16_t printerPuzzleNumber = 1;
std::int16_t screenPuzzleNumber = 1;

namespace {

constexpr const char* puzzleNumberFile = "PUZZELNR.QZ";

struct NumbersRead {
  bool taken = false;
  bool linesLeftOver = false;
};

NumbersRead readNumbers(const std::vector<std::string>& lines, std::int16_t& printerNumber,
                        std::int16_t& screenNumber) {
  LineCursor cursor{lines};
  std::int16_t printer = 0;
  std::int16_t screen = 0;
  if (!takeNumberLine(cursor, printer) || !takeNumberLine(cursor, screen)) return {};
  printerNumber = printer;
  screenNumber = screen;
  return {true, !onlyBlankLinesLeft(cursor)};
}

std::vector<std::string> numberLines() {
  return {numberLine(printerPuzzleNumber), numberLine(screenPuzzleNumber)};
}

// Under the lock: the numbers as the file holds them now (those in memory when it holds none),
// changed by `change`, saved.
void changePuzzleNumbers(const std::function<void()>& change) {
  changeDataFile(puzzleNumberFile,
                 [&](const std::vector<std::string>* current, std::vector<std::string>& merged) {
                   NumbersRead read;
                   if (current != nullptr) {
                     read = readNumbers(*current, printerPuzzleNumber, screenPuzzleNumber);
                   }
                   change();
                   merged = numberLines();
                   return current == nullptr || (read.taken && !read.linesLeftOver);
                 });
}

}  // namespace

bool readPuzzleNumberLines(const std::vector<std::string>& lines, std::int16_t& printerNumber,
                           std::int16_t& screenNumber) {
  return readNumbers(lines, printerNumber, screenNumber).taken;
}

void advancePuzzleNumber(std::int16_t& number) {
  number = number == std::numeric_limits<std::int16_t>::max()
               ? 1
               : static_cast<std::int16_t>(number + 1);
}

void loadPuzzleNumbers() {
  bool linesLeftOver = false;
  loadDataFile(puzzleNumberFile, [&linesLeftOver](const std::vector<std::string>& lines) {
    const NumbersRead read = readNumbers(lines, printerPuzzleNumber, screenPuzzleNumber);
    linesLeftOver = read.linesLeftOver;
    return read.taken;
  });
  // Lines after the numbers are not written back: the file is kept whole before that.
  if (!fileSkipped && linesLeftOver) keepBeforeFirstReplacement(puzzleNumberFile);
}

void savePuzzleNumbers() { saveDataFile(puzzleNumberFile, numberLines()); }

bool reservePrinterPuzzleNumber(std::int16_t& number) {
  bool lockTaken = false;
  changePuzzleNumbers([&] {
    lockTaken = true;
    number = printerPuzzleNumber;
    advancePuzzleNumber(printerPuzzleNumber);
  });
  return lockTaken;
}

void givePrinterPuzzleNumbersBack(std::int16_t first) {
  const std::int16_t next = printerPuzzleNumber;
  changePuzzleNumbers([&] {
    if (printerPuzzleNumber == next) printerPuzzleNumber = first;
  });
}

std::int16_t takeScreenPuzzleNumber() {
  changePuzzleNumbers([] { advancePuzzleNumber(screenPuzzleNumber); });
  return screenPuzzleNumber;
}
