// Main-menu choice 1: pick a subject, make the puzzle in the waiting window, number it, show it
// and let the user find its words.

#include "play/screen_puzzle.h"

#include "generator/generate.h"
#include "play/find_words.h"
#include "screen/windows.h"
#include "shell/settings.h"
#include "storage/disk_error.h"
#include "storage/puzzle_numbers.h"
#include "subjects/picker.h"

namespace {

// Found letters are drawn in the heading colours; when those equal the text colours, the text
// colours move one step for the game so that found letters still stand out.
bool liftTextColours() {
  if (!(settings.headingColours == settings.textColours)) return false;
  ++settings.textColours.foreground;
  ++settings.textColours.background;
  return true;
}

void lowerTextColours() {
  --settings.textColours.foreground;
  --settings.textColours.background;
}

void numberThePuzzle() {
  ++screenPuzzleNumber;
  savePuzzleNumbers();
  if (fileSkipped) showDataLossWarning();
}

}  // namespace

void playScreenPuzzle() {
  setPuzzleSize(settings.screenRows, settings.screenColumns);
  pickSubject(chosenSubject);
  if (chosenSubject <= 0) return;
  requestWindow(19, 12, settings.screenWidth - 11, 20, 2, "MAZELOGRAF SCREEN PUZZLE.",
                 "Just a moment please.");
  const bool made = generatePuzzle(settings.screenRows, settings.screenColumns);
  if (fileSkipped) {
    closeWindow();
    return;
  }
  if (!made) {
    showImpossible();
    closeWindow();
    return;
  }
  numberThePuzzle();
  const bool lifted = liftTextColours();
  showPuzzle();
  findWords();
  if (lifted) lowerTextColours();
  closeWindow();
}
