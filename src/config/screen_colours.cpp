#include "config/screen_colours.h"

#include <cstdint>
#include <string>

#include "config/configuration_menu.h"
#include "config/dialog_support.h"
#include "platform/screen/text_screen.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"

namespace {

constexpr int pairsOffered = colourItemCount / 2;

bool isForegroundItem(int item) { return item <= pairsOffered; }

// The settings.colourTable entry of an item: the table holds screen, frame, heading, text and
// marked, each foreground then background; the items skip the screen pair.
int tableEntry(int item) {
  return isForegroundItem(item) ? 2 * item + 1 : 2 * (item - pairsOffered) + 2;
}

// The marked foreground goes into the table without its blink value.
void moveWorkingPairsIntoTable() {
  settings.colourTable[3] = settings.frameColours.foreground;
  settings.colourTable[4] = settings.frameColours.background;
  settings.colourTable[5] = settings.headingColours.foreground;
  settings.colourTable[6] = settings.headingColours.background;
  settings.colourTable[7] = settings.textColours.foreground;
  settings.colourTable[8] = settings.textColours.background;
  settings.colourTable[9] = static_cast<std::int16_t>(settings.markedColours.foreground % 16);
  settings.colourTable[10] = settings.markedColours.background;
}

void writeMarker(int item, std::string_view marker) {
  if (isForegroundItem(item)) {
    platform::writeAt(5, item + 3, marker);
  } else {
    platform::writeAt(43, item - 1, marker);
  }
}

// Steps the item's colour by +1 or -1, wrapping within 0 to 15 (foreground) or 0 to 7.
void stepColour(int item, int by) {
  const int count = isForegroundItem(item) ? 16 : 8;
  std::int16_t& entry = settings.colourTable[tableEntry(item)];
  entry = static_cast<std::int16_t>((entry + by + count) % count);
}

int wrapItem(int item) {
  if (item < 1) return item + colourItemCount;
  if (item > colourItemCount) return item - colourItemCount;
  return item;
}

int movedItem(int item, char pressed) {
  switch (pressed) {
    case key::up:
      return wrapItem(item - 1);
    case key::down:
      return wrapItem(item + 1);
    case key::right:
      return wrapItem(item + pairsOffered);
    case key::left:
      return wrapItem(item - pairsOffered);
    default:
      return 0;
  }
}

}  // namespace

void drawColourChooser(int item) {
  openWindow({15, 8, 65, 22, 1, " SELECTING SCREEN COLORS ", " Use Crsr-keys. ENTER = Menu."});
  platform::writeAt(3, 2, "Foreground." + std::string(21, ' ') + "Background.");
  platform::writeAt(5, 4, "                FRAME       ");
  platform::writeAt(5, 5, "        HEADING/FOOTER in kader.");
  platform::writeAt(5, 6, "            TEKST in frame.");
  useColours(settings.markedColours);
  platform::writeAt(17, 7, " MARKED TEXT. ");
  useColours(settings.textColours);
  writeMarker(item, "*");
}

void chooseColours() {
  int item = 1;
  moveWorkingPairsIntoTable();
  drawColourChooser(item);
  for (;;) {
    const char pressed = waitKey();
    if (pressed == key::enter || pressed == key::escape) break;
    if (const int moved = movedItem(item, pressed); moved != 0) {
      writeMarker(item, " ");
      item = moved;
      writeMarker(item, "*");
    } else if (pressed == '+' || pressed == '-') {
      stepColour(item, pressed == '+' ? 1 : -1);
      // The chooser is drawn in the colours being chosen, so every step shows at once.
      closeWindow();
      applyColourTable();
      drawColourChooser(item);
    } else {
      beep(settings.beepOn);
    }
  }
  closeWindows(configurationLevels + 1);
  reopenConfigurationLevels();
}
