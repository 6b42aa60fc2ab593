#pragma once
// The working configuration record, its built-in standard values, the printed frame pieces and the
// fixed limits of the puzzle-size dialogs.

#include <array>
#include <cstdint>

#include "platform/screen/text_screen.h"
#include "platform/text/fixed_string.h"
#include "settings/line_pieces.h"

using FramePiece = FixedString<4>;
// Top-left, top-right, bottom-left, bottom-right, horizontal, vertical.
using FramePieces = std::array<FramePiece, 6>;

enum FramePieceIndex {
  topLeftPiece,
  topRightPiece,
  bottomLeftPiece,
  bottomRightPiece,
  horizontalPiece,
  verticalPiece
};

// The frame pieces of a line kind, one character each.
constexpr FramePieces framePiecesOf(const LinePieces& line) {
  const auto piece = [](char c) { return FramePiece(std::string_view(&c, 1)); };
  return {piece(line.topLeft),     piece(line.topRight),   piece(line.bottomLeft),
          piece(line.bottomRight), piece(line.horizontal), piece(line.vertical)};
}
// Frame pieces of the printed puzzle for styles 1 to 4 (index 0 unused).
inline constexpr std::array<FramePieces, 5> frameStyleTable = {
    FramePieces{}, framePiecesOf(singleLine), framePiecesOf(doubleLine),
    FramePieces{"+", "+", "+", "+", "-", "|"}, FramePieces{" ", " ", " ", " ", " ", " "}};

// The five colour pairs in file order: screen, frame, heading, text, marked; foreground then
// background. The marked foreground is kept here without the blink value 128.
inline constexpr int colourTableSize = 10;
using ColourNumbers = std::array<std::int16_t, colourTableSize + 1>;  // indexed from 1

inline constexpr std::int16_t markedBlink = 128;

struct ColourPair {
  std::int16_t foreground = 7;
  std::int16_t background = 0;
  friend bool operator==(const ColourPair&, const ColourPair&) = default;
};

// The configuration record, its fields at their standard values.
struct Settings {
  std::int16_t frameStyle = 1;
  FramePieces framePieces = frameStyleTable[1];
  std::int16_t screenRows = 10;
  std::int16_t screenColumns = 10;
  std::int16_t screenWidth = platform::screenColumnCount;
  std::int16_t printerRows = 12;
  std::int16_t printerColumns = 12;
  std::int16_t paperWidth = 80;
  std::int16_t paperLength = 66;
  std::int16_t maxWordLength = 19;
  std::int16_t maxWordLengthLimit = 19;
  std::int16_t minWordLengthLimit = 5;
  std::int16_t emptyCellPercentage = 100;
  std::int16_t minEmptyCellPercentage = 85;
  std::int16_t maxEmptyCellPercentage = 100;
  std::int16_t fillMode = 1;
  ColourPair screenColours;
  ColourPair frameColours;
  ColourPair headingColours;
  ColourPair markedColours;
  ColourPair textColours;
  bool beepOn = true;
  std::int16_t formFeedCode = 12;
  FixedString<5> subjectDrive = "C:";
  FixedString<65> subjectPath = "\\";
  FixedString<8> catalogueName = "RUBNAMEN";
  ColourNumbers colourTable = {0, 7, 0, 7, 0, 7, 0, 7, 0, 7, 0};
  friend bool operator==(const Settings&, const Settings&) = default;
};

// The built-in standard values.
inline constexpr Settings standardSettings{};

// The working settings at start-up: the standard values, the marked colour blinking.
constexpr Settings startSettings() {
  Settings start;
  start.markedColours.foreground = static_cast<std::int16_t>(start.colourTable[9] + markedBlink);
  return start;
}

// The working settings that every part of the program reads: the settings layer's one record.
extern Settings settings;

// Puzzle-size limits of the layout dialogs.
struct PuzzleSizeLimits {
  std::int16_t printerMaxColumns = 36;
  std::int16_t printerMaxRows = 55;
  std::int16_t printerMinColumns = 5;
  std::int16_t printerMinRows = 8;
  std::int16_t screenMaxColumns = 36;
  std::int16_t screenMaxRows = 16;
  std::int16_t screenMinColumns = 5;
  std::int16_t screenMinRows = 6;
};
inline constexpr PuzzleSizeLimits puzzleSizeLimits;

// The working settings as at start-up.
void resetSettingsState();

// Every working setting back to its standard value but drive, path and form feed.
void resetToStandard();
// Fills the working colour pairs from the colour table, with the blink value added to the marked
// foreground.
void applyColourTable();
// Copies the row of the current frameStyle into framePieces.
void selectFramePieces();
