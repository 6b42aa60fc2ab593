#pragma once
// The machine's side of each duty, installed one by one: the display and the keyboard (of a
// terminal, or of a run without one), the printer, the clock and the data files (the host's own
// unless another is installed). Tests install fakes.

#include "platform/clock.h"
#include "platform/data_files.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/printer.h"

namespace platform {

void installDisplay(Display& display);
void installKeyboard(Keyboard& keyboard);
void installPrinter(Printer& printer);
void installClock(Clock& clock);
void installFiles(DataFiles& files);
// The host's files again, as at start-up.
void installHostFiles();

Display& installedDisplay();
Keyboard& installedKeyboard();
Printer& installedPrinter();
Clock& installedClock();
DataFiles& installedFiles();

// Installs one object that serves every duty, as the fake of the tests does.
template <class EveryDuty>
void installBackend(EveryDuty& all) {
  installDisplay(all);
  installKeyboard(all);
  installPrinter(all);
  installClock(all);
}

}  // namespace platform
