// Main-menu choice 1: pick a subject, make the puzzle in the waiting window, number it, show it
// and let the user find its words.

#include "play/screen_puzzle.h"

#include "generator/generate.h"
#include "play/find_words.h"
#include "screen/impossible.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/disk_error.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"
#include "subjects/picker.h"

namespace {

// How far the text colours were moved for the game.
struct ColourLift {
  int foreground = 0;
  int background = 0;
};

// Found letters are drawn in the heading colours; when those equal the text colours, the text
// colours move one step for the game so that found letters still stand out. Where both steps
// would wrap to the same colour on the screen (15 on 7 becomes black on black), only the
// foreground moves, so that the letters stay readable.
ColourLift liftTextColours() {
  ColourPair& text = settings.textColours;
  if (!(settings.headingColours == text)) return {};
  const bool unreadable = ((text.foreground + 1) & 0x0F) == ((text.background + 1) & 0x07);
  const ColourLift lift{1, unreadable ? 0 : 1};
  text.foreground = static_cast<std::int16_t>(text.foreground + lift.foreground);
  text.background = static_cast<std::int16_t>(text.background + lift.background);
  return lift;
}

void lowerTextColours(const ColourLift& lift) {
  ColourPair& text = settings.textColours;
  text.foreground = static_cast<std::int16_t>(text.foreground - lift.foreground);
  text.background = static_cast<std::int16_t>(text.background - lift.background);
}

void numberThePuzzle() {
  if (takeScreenPuzzleNumber().fileSkipped) showDataLossWarning();
}

}  // namespace

void playScreenPuzzle(const HidingRules& rules) {
  if (pickSubject() <= 0) return;
  openWindow({19, 12, settings.screenWidth - 11, 20, 2, "MAZELOGRAF SCREEN PUZZLE.",
              "Just a moment please."});
  Generation generation =
      generatePuzzle({settings.screenRows, settings.screenColumns, settings.emptyCellPercentage,
                      rules, storageState.loadedSubject});
  if (generation.fileSkipped) {
    closeWindow();
    return;
  }
  if (!generation.made) {
    showImpossible();
    closeWindow();
    return;
  }
  numberThePuzzle();
  const ColourLift lift = liftTextColours();
  showPuzzle(generation.PuzzleGrid);
  Game game{generation.PuzzleGrid, {}};
  findWords(game);
  lowerTextColours(lift);
  closeWindow();
}
