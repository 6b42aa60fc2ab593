/*
 * Closes windows from the top of the stack one at a time, and reads keys until one of them settles
 * a yes/no question.
 */
#include "config/dialog_support.h"

#include "platform/screen/text_screen.h"
#include "platform/text/letters.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"

void closeWindows(int count) {
  // A count of zero or less closes nothing.
  for (int i = 0; i < count; ++i) closeWindow();
}

bool answeredYes() {
  for (;;) {
    const char answer = upperCaseOf(waitKey());
    if (answer == 'Y') return true;
    if (answer == 'N' || answer == key::escape || answer == key::enter) return false;
    beep(settings.beepOn);
  }
}
