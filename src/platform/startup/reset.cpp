/*
 * Resets the keyboard, the text screen and the record of swept directories in one call.
 */
#include "platform/startup/reset.h"

#include "platform/files/temporary_files.h"
#include "platform/keys/console.h"
#include "platform/screen/text_screen.h"

namespace platform {

void resetPlatformState() {
  resetKeyboard();
  resetTextScreen();
  forgetSweptDirectories();
}

}  // namespace platform
