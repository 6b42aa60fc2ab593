#pragma once
// The machine's side of each duty, installed one by one: the display and the keyboard (of a
// terminal, or of a run without one), the printer and the clock. Tests install fakes.

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/printer.h"

namespace platform {

void installDisplay(Display& display);
void installKeyboard(Keyboard& keyboard);
void installPrinter(Printer& printer);
void installClock(Clock& clock);

Display& installedDisplay();
Keyboard& installedKeyboard();
Printer& installedPrinter();
Clock& installedClock();

// Installs one object that serves every duty, as the fake of the tests does.
template <class EveryDuty>
void installBackend(EveryDuty& all) {
  installDisplay(all);
  installKeyboard(all);
  installPrinter(all);
  installClock(all);
}

}  // namespace platform
