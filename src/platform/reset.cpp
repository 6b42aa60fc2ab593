#include "platform/reset.h"

#include "platform/atomic_file.h"
#include "platform/console.h"
#include "platform/text_screen.h"

namespace platform {

void resetPlatformState() {
  resetKeyboard();
  resetTextScreen();
  forgetSweptDirectories();
}

}  // namespace platform
