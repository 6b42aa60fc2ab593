/*
 * Carries a menu run from the start values to the closing sequence. The settings are read twice:
 * once to learn where the data lies, then from the data directory the user settled on. The order
 * in startUp matters, since the catalogue and puzzle numbers are loaded from the drive and path
 * held in settings by then.
 */
#include "shell/startup.h"

#include "platform/random/random.h"
#include "platform/screen/presentation.h"
#include "platform/screen/program_end.h"
#include "platform/screen/text_screen.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "shell/hiding_rules.h"
#include "shell/main_loop.h"
#include "shell/reset_layers.h"
#include "shell/title_menu.h"
#include "shell/wiring.h"
#include "storage/catalogue.h"
#include "storage/drive_path.h"
#include "storage/puzzle_numbers.h"
#include "storage/setup_file.h"
#include "subjects/picker.h"

namespace {

// Cursor shapes as start and end scan lines; bit 5 of the start line hides the cursor.
void hideCursor() { platform::setCursorShape(0x20, 0); }

bool isMonochromeAdapter() { return platform::isMonochromeScreen(); }

void restoreCursor() {
  if (isMonochromeAdapter()) {
    platform::setCursorShape(11, 12);
  } else {
    platform::setCursorShape(6, 7);
  }
}

void clearScreen() {
  platform::setRegion(1, 1, platform::screenColumnCount, platform::screenRowCount);
  platform::clearRegion();
}

void startUp() {
  findSettings();
  askDriveAndPath();
  loadSetupOfDataDirectory();
  openTitleWindow();
  loadCatalogue();
  refuseLettersNotShown();
  loadPuzzleNumbers();
  openMainMenu();
}

void closeDown() {
  // The main menu lies on the title window, so the first call closes the menu and the second the
  // title.
  closeWindow();
  closeWindow();
  restoreCursor();
  platform::setRegion(1, 1, settings.screenWidth, platform::screenRowCount);
  platform::gotoXY(1, platform::screenRowCount - 1);
  platform::endProgram(0);
}

}  // namespace

void findSettings() {
  initialiseState();
  clearScreen();
  hideCursor();
  settings.subjectDrive = "";
  settings.subjectPath = "";
  loadSetup();
  // Emptied before the load, so an empty drive here means that the file named none. The path is
  // replaced with it, which keeps the two a pair.
  if (settings.subjectDrive.empty()) {
    settings.subjectDrive = standardSettings.subjectDrive;
    settings.subjectPath = standardSettings.subjectPath;
  }
}

// The drive and path the user chose are kept while the settings file of that directory is read.
void loadSetupOfDataDirectory() {
  // Copies, because loadSetup writes over both fields.
  const FixedString<5> savedDrive = settings.subjectDrive;
  const FixedString<65> savedPath = settings.subjectPath;
  loadSetup();
  settings.subjectDrive = savedDrive;
  settings.subjectPath = savedPath;
}

void initialiseState() {
  // The reset also puts the random generator back, so seeding must follow it.
  resetEveryLayer();
  platform::seedRandom(platform::startupSeed());
}

int runProgram(const AvoidedWordLists& avoided) {
  connectLayers();
  startUp();
  HidingRules rules = hidingRulesOfEnvironment();
  rules.avoided = avoided;
  runMainLoop(rules);
  closeDown();
  return 0;
}
