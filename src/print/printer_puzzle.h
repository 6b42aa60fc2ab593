#pragma once
// Main-menu choice "2": a puzzle of the printer size from a subject the user picks, printed with
// the current printer puzzle number, which then advances.

#include <cstdint>
#include <string>

#include "generator/generate.h"

void runPrinterPuzzle(const HidingRules& rules);

enum class PrinterPuzzleResult {
  printed,         // and the printer puzzle number advanced and saved
  held,            // kept by the printer for its next delivery; the number advanced and saved
  discarded,       // a file operation of the generation was skipped
  tooFewLetters,   // the subject cannot fill the printer size
  notDelivered,    // printerFailure says why; the number is given back
  numberNotSaved,  // printed and the number advanced, but its file was skipped
  notClaimed,      // the destination belongs to another run; printerFailure says why, and
                   // nothing was made or taken
};

// The work of the choice once a subject is loaded: a puzzle of the printer size, printed with the
// printer puzzle number taken from the number file (`number`), whose next one is saved before
// the printout goes out. A destination that belongs to one run at a time is claimed first.
// Progress and the printing notice go into the window that is open.
// With `withNext` a printer that gathers a run's printouts into one file keeps this one until it
// delivers the next.
enum class Delivery { now, withNext };
struct PrinterPuzzle {
  PrinterPuzzleResult result = PrinterPuzzleResult::printed;
  // Why the printer could not take it, with notDelivered.
  std::string printerFailure;
  // What the user should know of a printout delivered, such as "queue NAME is paused".
  std::string printerNote;
  // The number the printout carries.
  std::int16_t number = 0;
  // How many words the puzzle printed hides, and how many its remaining letters form.
  PuzzleCounts counts{};
};
PrinterPuzzle makePrinterPuzzle(const PuzzleRequest& request, Delivery delivery = Delivery::now);
