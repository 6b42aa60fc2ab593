/*
 * Keeps one pointer per duty, which the install functions set and the getters dereference. Only
 * the files have a default, so the other four must be installed before their getter is called. The
 * objects are not owned here, so each must outlive its use.
 */
#include "platform/backend.h"

namespace platform {
namespace {

HostFiles hostFiles;

struct Installed {
  Display* display = nullptr;
  Keyboard* keyboard = nullptr;
  Printer* printer = nullptr;
  Clock* clock = nullptr;
  DataFiles* files = &hostFiles;
};
Installed installed;

}  // namespace

void installDisplay(Display& display) { installed.display = &display; }
void installKeyboard(Keyboard& keyboard) { installed.keyboard = &keyboard; }
void installPrinter(Printer& printer) { installed.printer = &printer; }
void installClock(Clock& clock) { installed.clock = &clock; }
void installFiles(DataFiles& files) { installed.files = &files; }
void installHostFiles() { installed.files = &hostFiles; }

Display& installedDisplay() { return *installed.display; }
Keyboard& installedKeyboard() { return *installed.keyboard; }
Printer& installedPrinter() { return *installed.printer; }
Clock& installedClock() { return *installed.clock; }
DataFiles& installedFiles() { return *installed.files; }

}  // namespace platform
