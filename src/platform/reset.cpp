/*
 * Resets the keyboard, the text screen and the swept directories in one call.
 */
#include "platform/reset.h"

#include "platform/console.h"
#include "platform/temporary_files.h"
#include "platform/text_screen.h"

namespace platform {

void resetPlatformState() {
  resetKeyboard();
  resetTextScreen();
  forgetSweptDirectories();
}

}  // namespace platform
