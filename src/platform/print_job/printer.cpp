#include "platform/print_job/printer.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

Printer* installed = nullptr;

}  // namespace

void installPrinter(Printer& printer) { installed = &printer; }

// The real printer belongs to a layer above this one, so there is no default: a run that uses it
// before one is installed ends at once, naming what is missing.
Printer& installedPrinter() {
  if (!installed) {
    std::fputs("mazelograf: no printer was installed (platform::installPrinter)\n", stderr);
    std::abort();
  }
  return *installed;
}

}  // namespace platform
