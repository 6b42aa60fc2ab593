/*
 * Puts keyboard, presentation, text screen and the record of swept directories back through each
 * one's own reset function.
 */
#include "platform/startup/reset.h"

#include "platform/files/temporary_files.h"
#include "platform/keys/key_poll.h"
#include "platform/screen/presentation.h"
#include "platform/screen/text_screen.h"

namespace platform {

void resetPlatformState() {
  resetKeyboard();
  resetPresentation();
  resetTextScreen();
  forgetSweptDirectories();
}

}  // namespace platform
