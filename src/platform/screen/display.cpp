#include "platform/screen/display.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

Display* installed = nullptr;

}  // namespace

void installDisplay(Display& display) { installed = &display; }

// The real display belongs to a layer above this one, so there is no default: a run that uses it
// before one is installed ends at once, naming what is missing.
Display& installedDisplay() {
  if (!installed) {
    std::fputs("mazelograf: no display was installed (platform::installDisplay)\n", stderr);
    std::abort();
  }
  return *installed;
}

}  // namespace platform
