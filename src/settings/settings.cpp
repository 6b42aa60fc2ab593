#include "settings/settings.h"

#include <string_view>

#include "settings/line_pieces.h"

Settings settings;
Settings standardSettings;
std::array<std::int16_t, colourTableSize + 1> colourTable{};
std::array<FramePieces, 5> frameStyleTable{};
PuzzleSizeLimits puzzleSizeLimits;

namespace {

FramePieces framePiecesOf(const LinePieces& line) {
  const auto piece = [](char c) { return FramePiece(std::string_view(&c, 1)); };
  return {piece(line.topLeft),     piece(line.topRight),   piece(line.bottomLeft),
          piece(line.bottomRight), piece(line.horizontal), piece(line.vertical)};
}

}  // namespace

void buildFrameStyleTable() {
  frameStyleTable[1] = framePiecesOf(singleLine);
  frameStyleTable[2] = framePiecesOf(doubleLine);
  frameStyleTable[3] = {"+", "+", "+", "+", "-", "|"};
  frameStyleTable[4] = {" ", " ", " ", " ", " ", " "};
}

void setStandardSettings() {
  standardSettings = Settings{};
  standardSettings.subjectDrive = "C:";
  standardSettings.subjectPath = "\\";
  standardSettings.catalogueName = "RUBNAMEN";
  standardSettings.framePieces = frameStyleTable[standardSettings.frameStyle];
}

void selectFramePieces() {
  if (settings.frameStyle >= 1 && settings.frameStyle <= 4) {
    settings.framePieces = frameStyleTable[settings.frameStyle];
  }
}

void applyColourTable() {
  settings.screenColours = {colourTable[1], colourTable[2]};
  settings.frameColours = {colourTable[3], colourTable[4]};
  settings.headingColours = {colourTable[5], colourTable[6]};
  settings.textColours = {colourTable[7], colourTable[8]};
  settings.markedColours = {static_cast<std::int16_t>(colourTable[9] + markedBlink),
                            colourTable[10]};
}

namespace {

void fillColourTableFromStandard() {
  const ColourPair pairs[] = {standardSettings.screenColours, standardSettings.frameColours,
                              standardSettings.headingColours, standardSettings.textColours,
                              standardSettings.markedColours};
  int i = 1;
  for (const ColourPair& pair : pairs) {
    colourTable[i++] = pair.foreground;
    colourTable[i++] = pair.background;
  }
}

}  // namespace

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
  fillColourTableFromStandard();
  applyColourTable();
  settings.beepOn = s.beepOn;
  settings.catalogueName = s.catalogueName;
  selectFramePieces();
}

void resetSettingsState() {
  buildFrameStyleTable();
  setStandardSettings();
  settings = standardSettings;
  resetToStandard();
  puzzleSizeLimits = PuzzleSizeLimits{};
}
