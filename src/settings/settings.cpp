/*
 * Holds the one working settings record and the steps that bring it back to standard values. The
 * screen colour pairs are derived from colourTable and the frame pieces from frameStyle, so code
 * that changes either source has to call applyColourTable or selectFramePieces afterwards. Until
 * then the derived fields keep their former values.
 */
#include "settings/settings.h"

// Initialised at compile time, so static initialisers elsewhere can read it.
constinit Settings settings = startSettings();

void selectFramePieces() {
  // A style outside 1 to 4 leaves the former pieces in place; row 0 holds only empty pieces.
  if (settings.frameStyle >= 1 && settings.frameStyle <= 4) {
    settings.framePieces = frameStyleTable[settings.frameStyle];
  }
}

void applyColourTable() {
  const ColourNumbers& colourTable = settings.colourTable;
  settings.screenColours = {colourTable[1], colourTable[2]};
  settings.frameColours = {colourTable[3], colourTable[4]};
  settings.headingColours = {colourTable[5], colourTable[6]};
  settings.textColours = {colourTable[7], colourTable[8]};
  // A table value of 7 becomes 135 here, while the table itself keeps 7.
  settings.markedColours = {static_cast<std::int16_t>(colourTable[9] + markedBlink),
                            colourTable[10]};
}

void resetToStandard() {
  const Settings& s = standardSettings;
  settings.frameStyle = s.frameStyle;
  settings.screenRows = s.screenRows;
  settings.screenColumns = s.screenColumns;
  settings.screenWidth = platform::screenColumnCount;
  settings.printerRows = s.printerRows;
  settings.printerColumns = s.printerColumns;
  settings.paperLength = s.paperLength;
  settings.paperWidth = s.paperWidth;
  settings.maxWordLengthLimit = 19;
  settings.minWordLengthLimit = 5;
  settings.maxWordLength = s.maxWordLength;
  settings.minEmptyCellPercentage = 85;
  settings.maxEmptyCellPercentage = 100;
  settings.emptyCellPercentage = s.emptyCellPercentage;
  settings.fillMode = s.fillMode;
  settings.colourTable = s.colourTable;
  applyColourTable();
  settings.beepOn = s.beepOn;
  settings.catalogueName = s.catalogueName;
  selectFramePieces();
}

void resetSettingsState() { settings = startSettings(); }
