/*
 * Keeps a pointer to the installed printer, not owned; install one before asking.
 */
#include "platform/printout/printer.h"

namespace platform {
namespace {

Printer* installed = nullptr;

}  // namespace

void installPrinter(Printer& printer) { installed = &printer; }

Printer& installedPrinter() { return *installed; }

}  // namespace platform
