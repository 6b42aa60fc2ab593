/*
 * Shows a fixed message in a window, waits for a key, then closes the window, which puts the
 * earlier screen back.
 */
#include "screen/impossible.h"

#include "platform/screen/text_screen.h"
#include "screen/keys.h"
#include "screen/windows.h"

void showImpossible() {
  static constexpr const char* lines[6] = {
      "  There are too little characters in the selected ",
      "  subject to fill the frame. So, it is impossible ",
      "  to create a MAZELOGRAF.                         ",
      "                                                  ",
      "   Change the MAZELOGRAF configuration or select  ",
      "   a subject with more characters.                ",
  };
  openWindow({4, 7, 61, 20, 1, "IMPOSSIBLE TO MAKE A MAZELOGRAF.", "Hit a key to return to MENU."});
  platform::gotoXY(1, 2);
  for (int line = 0; line < 5; ++line) platform::writeLine(lines[line]);
  // Written without a line end, so the cursor stays behind the last line of the message.
  platform::writeText(lines[5]);
  waitKey();
  closeWindow();
}
