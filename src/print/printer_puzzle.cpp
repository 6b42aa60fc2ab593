#include "print/printer_puzzle.h"

#include <string>
#include <utility>
#include <vector>

#include "generator/generate.h"
#include "platform/print_job/printer.h"
#include "platform/screen/presentation.h"
#include "platform/screen/text_screen.h"
#include "print/page_layout.h"
#include "print/printer_failure.h"
#include "screen/impossible.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/disk_error.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"
#include "subjects/picker.h"

namespace {

// Blinks in the wait window, over the generator's progress line, until the printout has gone.
void showPrintingNotice() {
  platform::gotoXY(2, 2);
  platform::setForeground(settings.markedColours.foreground);
  platform::writeText("        PRINTING MAZELOGRAF.              ");
  platform::setForeground(settings.textColours.foreground);
  platform::presentScreen();  // a printer command may take a while
}

// In place of the printing notice (a long one on the line above it too), what the user should
// know of the printout delivered, until a key typed after it appeared.
void showPrinterNote(const std::string& note) {
  constexpr std::size_t noticeWidth = 42;
  forgetTypedKeys();
  std::vector<std::u32string> lines = wrappedReason("queued; " + note, noticeWidth);
  lines.resize(2);
  if (lines[1].empty()) std::swap(lines[0], lines[1]);
  for (int row = 1; row <= 2; ++row) {
    std::u32string& line = lines[static_cast<std::size_t>(row - 1)];
    line.resize(noticeWidth, U' ');
    platform::gotoXY(2, row);
    platform::writeCharacters(line);
  }
  platform::gotoXY(2, 3);
  platform::writeText("Hit any key.");
  if (readKeyDirect() == 0) readKeyDirect();
}

}  // namespace

// The printout goes out with the number it was given; the file holds the next one before it
// goes, so that another run never prints the same number, even if this one is killed meanwhile.
PrinterPuzzle makePrinterPuzzle(const PuzzleRequest& request, Delivery delivery) {
  std::string notClaimed;
  if (!platform::installedPrinter().claim(notClaimed))
    return {PrinterPuzzleResult::notClaimed, std::move(notClaimed), {}};
  const Generation generation = generatePuzzle(request);
  if (generation.fileSkipped) return {PrinterPuzzleResult::discarded, {}, {}};
  if (!generation.made) return {PrinterPuzzleResult::tooFewLetters, {}, {}};
  const ReservedNumber reserved = reservePrinterPuzzleNumber();
  if (!reserved.lockTaken) return {PrinterPuzzleResult::discarded, {}, {}};
  const std::int16_t number = reserved.number;
  const bool numberSaved = !reserved.outcome.fileSkipped;
  const PuzzleRecord& puzzle = generation.PuzzleGrid;
  const PageSettings page = currentPageSettings();
  showPrintingNotice();
  bool held = false;
  if (delivery == Delivery::withNext)
    held = platform::installedPrinter().hold(composePrintout(puzzle, number, page));
  PrintDelivery printed;
  if (!held) printed = printPuzzle(puzzle, number, page);
  const PuzzleCounts counts{puzzle.hiddenWordCount, puzzle.messageWordCount};
  if (!held && !printed.delivered) {
    if (numberSaved) givePrinterPuzzleNumbersBack(number);
    return {
        PrinterPuzzleResult::notDelivered, std::move(printed.printerFailure), {}, number, counts};
  }
  std::string note = held ? "" : platform::installedPrinter().lastNote();
  if (!numberSaved)
    return {PrinterPuzzleResult::numberNotSaved, {}, std::move(note), number, counts};
  return {held ? PrinterPuzzleResult::held : PrinterPuzzleResult::printed,
          {},
          std::move(note),
          number,
          counts};
}

void runPrinterPuzzle(const HidingRules& rules) {
  if (pickSubject() <= 0) return;
  openWindow({5, 13, 50, 21, 2, "MAZELOGRAF PRINTER PUZZLE", "Just a moment please."});
  const PrinterPuzzle made =
      makePrinterPuzzle({settings.printerRows, settings.printerColumns,
                         settings.emptyCellPercentage, rules, storageState.loadedSubject});
  switch (made.result) {
    case PrinterPuzzleResult::tooFewLetters:
      showImpossible();
      break;
    case PrinterPuzzleResult::notDelivered:
    case PrinterPuzzleResult::notClaimed:
      showPrinterFailure(made.printerFailure);
      break;
    case PrinterPuzzleResult::numberNotSaved:
      showDataLossWarning();
      break;
    case PrinterPuzzleResult::printed:
      if (!made.printerNote.empty()) showPrinterNote(made.printerNote);
      break;
    case PrinterPuzzleResult::held:
    case PrinterPuzzleResult::discarded:
      break;
  }
  closeWindow();
}
