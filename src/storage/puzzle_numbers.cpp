#include "storage/puzzle_numbers.h"

#include <functional>
#include <limits>

#include "storage/file_operation.h"
#include "storage/storage_state.h"
#include "storage/text_format.h"

namespace {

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

struct NumbersRead {
  bool taken = false;
  bool linesLeftOver = false;
};

NumbersRead readNumbers(const std::vector<std::string>& lines, std::int16_t& printerNumber,
                        std::int16_t& screenNumber) {
  LineCursor cursor{lines};
  std::int16_t printer = 0;
  std::int16_t screen = 0;
  if (!takePuzzleNumber(cursor, 1, printer) || !takePuzzleNumber(cursor, 0, screen)) return {};
  printerNumber = printer;
  screenNumber = screen;
  return {true, !onlyBlankLinesLeft(cursor)};
}

NumbersRead readNumbersIntoMemory(const std::vector<std::string>& lines) {
  return readNumbers(lines, storageState.printerPuzzleNumber, storageState.screenPuzzleNumber);
}

// Under the lock: the numbers as the file holds them now (those in memory when it holds none),
// changed by `change`, saved.
FileOutcome changePuzzleNumbers(const std::function<void()>& change) {
  return changeDataFile(puzzleNumberFile, [&change](const std::vector<std::string>* current,
                                                    std::vector<std::string>& merged) {
    const NumbersRead read = current != nullptr ? readNumbersIntoMemory(*current) : NumbersRead{};
    change();
    merged = puzzleNumberLines();
    return current == nullptr || (read.taken && !read.linesLeftOver);
  });
}

}  // namespace

bool readPuzzleNumberLines(const std::vector<std::string>& lines, std::int16_t& printerNumber,
                           std::int16_t& screenNumber) {
  return readNumbers(lines, printerNumber, screenNumber).taken;
}

std::vector<std::string> puzzleNumberLines() {
  return {numberLine(storageState.printerPuzzleNumber),
          numberLine(storageState.screenPuzzleNumber)};
}

void advancePuzzleNumber(std::int16_t& number) {
  number = number == std::numeric_limits<std::int16_t>::max()
               ? 1
               : static_cast<std::int16_t>(number + 1);
}

FileOutcome loadPuzzleNumbers() {
  bool linesLeftOver = false;
  const FileOutcome outcome =
      loadDataFile(puzzleNumberFile, [&linesLeftOver](const std::vector<std::string>& lines) {
        const NumbersRead read = readNumbersIntoMemory(lines);
        linesLeftOver = read.linesLeftOver;
        return read.taken;
      });
  // Lines after the numbers are not written back: the file is kept whole before that.
  if (!outcome.fileSkipped && linesLeftOver) keepBeforeFirstReplacement(puzzleNumberFile);
  return outcome;
}

ReservedNumber reservePrinterPuzzleNumber() {
  ReservedNumber reserved{{}, false, storageState.printerPuzzleNumber};
  reserved.outcome = changePuzzleNumbers([&reserved] {
    reserved.lockTaken = true;
    reserved.number = storageState.printerPuzzleNumber;
    advancePuzzleNumber(storageState.printerPuzzleNumber);
  });
  if (!reserved.outcome.fileSkipped)
    storageState.printerNumberSaved = storageState.printerPuzzleNumber;
  return reserved;
}

// The file is compared with what this run saved, not with what it last read: a number file that
// an earlier give-back found changed by another run holds that run's next number, not ours.
bool givePrinterPuzzleNumbersBack(std::int16_t first) {
  const std::int16_t saved = storageState.printerNumberSaved;
  if (saved == 0) return false;
  bool givenBack = false;
  const FileOutcome outcome = changePuzzleNumbers([first, saved, &givenBack] {
    givenBack = storageState.printerPuzzleNumber == saved;
    if (givenBack) storageState.printerPuzzleNumber = first;
  });
  if (givenBack && !outcome.fileSkipped) storageState.printerNumberSaved = first;
  return givenBack && !outcome.fileSkipped;
}

FileOutcome takeScreenPuzzleNumber() {
  return changePuzzleNumbers([] { advancePuzzleNumber(storageState.screenPuzzleNumber); });
}
