#include "print/printer_puzzle.h"

#include <string>

#include "generator/generate.h"
#include "platform/console.h"
#include "platform/text_screen.h"
#include "print/page_layout.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/disk_error.h"
#include "storage/puzzle_numbers.h"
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

// The reason as the screen can show it: plain characters only, cut to the window's width.
std::string screenText(std::string_view text, std::size_t width) {
  std::string shown;
  for (char c : text) {
    if (shown.size() == width) break;
    const auto code = static_cast<unsigned char>(c);
    shown += code >= 32 && code < 127 ? c : '?';
  }
  return shown;
}

// The printout did not reach the printer: say so and why, and wait for a key.
void showPrinterFailure() {
  openWindow(10, 2, 71, 12, 1, " PRINTER ERROR ", " Hit any key. ");
  platform::gotoXY(2, 1);
  platform::writeText("The MAZELOGRAF could not be printed:");
  platform::gotoXY(2, 2);
  platform::writeText(screenText(printerFailure, 55));
  platform::gotoXY(2, 4);
  platform::writeText("Check the printer and try again.");
  platform::gotoXY(2, 5);
  platform::writeText("The number of the printer puzzle stays the same.");
  waitKey();
  closeWindow();
}

}  // namespace

PrinterPuzzleResult makePrinterPuzzle() {
  const bool madeIt = generatePuzzle(settings.printerRows, settings.printerColumns);
  if (fileSkipped) return PrinterPuzzleResult::discarded;
  if (!madeIt) return PrinterPuzzleResult::tooFewLetters;
  showPrintingNotice();
  if (!printPuzzle(settings.printerRows, settings.printerColumns)) {
    return PrinterPuzzleResult::notDelivered;
  }
  advancePuzzleNumber(printerPuzzleNumber);
  savePuzzleNumbers();
  return fileSkipped ? PrinterPuzzleResult::numberNotSaved : PrinterPuzzleResult::printed;
}

void runPrinterPuzzle() {
  setPuzzleSize(settings.printerRows, settings.printerColumns);
  pickSubject(chosenSubject);
  if (chosenSubject <= 0) return;
  openWindow(5, 13, 50, 21, 2, "MAZELOGRAF PRINTER PUZZLE", "Just a moment please.");
  switch (makePrinterPuzzle()) {
    case PrinterPuzzleResult::tooFewLetters:
      showImpossible();
      break;
    case PrinterPuzzleResult::notDelivered:
      showPrinterFailure();
      break;
    case PrinterPuzzleResult::numberNotSaved:
      showDataLossWarning();
      break;
    case PrinterPuzzleResult::printed:
    case PrinterPuzzleResult::discarded:
      break;
  }
  closeWindow();
}
