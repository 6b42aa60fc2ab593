/*
 * Points at a keyboard owned elsewhere, which must be installed before installedKeyboard()
 * dereferences the pointer.
 */
#include "platform/keys/keyboard.h"

namespace platform {
namespace {

Keyboard* installed = nullptr;

}  // namespace

void installKeyboard(Keyboard& keyboard) { installed = &keyboard; }

Keyboard& installedKeyboard() { return *installed; }

}  // namespace platform
