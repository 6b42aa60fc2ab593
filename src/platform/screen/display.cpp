/*
 * Keeps a pointer to the installed display, not owned; install one before asking.
 */
#include "platform/screen/display.h"

namespace platform {
namespace {

Display* installed = nullptr;

}  // namespace

void installDisplay(Display& display) { installed = &display; }

Display& installedDisplay() { return *installed; }

}  // namespace platform
