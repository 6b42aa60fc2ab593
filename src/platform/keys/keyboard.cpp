#include "platform/keys/keyboard.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

Keyboard* installed = nullptr;

}  // namespace

void installKeyboard(Keyboard& keyboard) { installed = &keyboard; }

// The real keyboard belongs to a layer above this one, so there is no default: a run that uses it
// before one is installed ends at once, naming what is missing.
Keyboard& installedKeyboard() {
  if (!installed) {
    std::fputs("mazelograf: no keyboard was installed (platform::installKeyboard)\n", stderr);
    std::abort();
  }
  return *installed;
}

}  // namespace platform
