#include "shell/startup.h"

#include "generator/puzzle.h"
#include "platform/console.h"
#include "platform/random.h"
#include "platform/text_screen.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "shell/main_loop.h"
#include "shell/title_menu.h"
#include "shell/wiring.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/drive_path.h"
#include "storage/puzzle_numbers.h"
#include "storage/setup_file.h"
#include "storage/word_file.h"
#include "subjects/picker.h"

FixedString<5> savedDrive;
FixedString<65> savedPath;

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

void resetCatalogue() {
  SubjectCatalogue[0] = {"Leeg", "Leeg", 0};
  for (int i = 1; i <= maxSubjectCount; ++i) SubjectCatalogue[i] = Subject{};
}

void resetPuzzleCounts() {
  PuzzleGrid.freeCellCount = 0;
  PuzzleGrid.emptyCellTarget = 0;
  PuzzleGrid.hiddenWordCount = 0;
  PuzzleGrid.messageWordCount = 0;
  candidateCount = 0;
}

void startUp() {
  findSettings();
  askDriveAndPath();
  loadSetupOfDataDirectory();
  openTitleWindow();
  loadCatalogue();
  loadPuzzleNumbers();
  openMainMenu();
}

void closeDown() {
  closeWindow();
  closeWindow();
  restoreCursor();
  platform::setRegion(1, 1, settings.screenWidth, platform::screenRowCount);
  platform::gotoXY(1, 24);
  platform::endProgram(0);
}

}  // namespace

void findSettings() {
  clearScreen();
  buildFrameStyleTable();
  hideCursor();
  setStandardSettings();
  initialiseState();
  resetToStandard();
  settings.subjectDrive = "";
  settings.subjectPath = "";
  loadSetup();
  if (settings.subjectDrive.empty()) {
    settings.subjectDrive = standardSettings.subjectDrive;
    settings.subjectPath = standardSettings.subjectPath;
  }
}

void loadSetupOfDataDirectory() {
  savedDrive = settings.subjectDrive;
  savedPath = settings.subjectPath;
  loadSetup();
  settings.subjectDrive = savedDrive;
  settings.subjectPath = savedPath;
}

void initialiseState() {
  platform::seedRandom(platform::startupSeed());
  useColours(standardSettings.screenColours);
  effectiveMaxWordLength = 1;
  longestWord = 1;
  subjectCount = 0;
  loadedSubject = 0;
  editNumber = 0;
  chosenSubject = 0;
  puzzleSizeLimits = PuzzleSizeLimits{};
  printerPuzzleNumber = 1;
  screenPuzzleNumber = 1;
  loadedWordCount = 0;
  resetPuzzleCounts();
  ioError = platform::IoCondition::none;
  quitRequested = false;
  windowStack.ready = false;
  fileSkipped = false;
  lastKey = ' ';
  windowTitle = " ";
  windowFooter = " ";
  editValue = "";
  versionText = "1.0 Eng.";
  PuzzleGrid.messageSubjectDescription = " ";
  keyLog.clear();
  settings.formFeedCode = standardSettings.formFeedCode;
  flagValues = {false, true};
  resetCatalogue();
  clearWordList();
}

int runProgram() {
  connectLayers();
  startUp();
  runMainLoop();
  closeDown();
  return 0;
}
