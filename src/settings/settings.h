#pragma once
// The working configuration record, its built-in standard values, the colour table in file order,
// the printed frame pieces and the fixed limits of the puzzle-size dialogs.

#include <array>
#include <cstdint>

#include "platform/screen/text_screen.h"
#include "platform/text/fixed_string.h"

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

struct ColourPair {
  std::int16_t foreground = 7;
  std::int16_t background = 0;
  friend bool operator==(const ColourPair&, const ColourPair&) = default;
};

struct Settings {
  std::int16_t frameStyle = 1;
  FramePieces framePieces{};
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
  FixedString<5> subjectDrive;
  FixedString<65> subjectPath;
  FixedString<8> catalogueName;
};

// The working settings that every part of the program reads.
extern Settings settings;
// The built-in standard values; filled once at start-up, read-only afterwards.
extern Settings standardSettings;

// The five colour pairs in file order: screen, frame, heading, text, marked; foreground then
// background. The marked foreground is kept here without the blink value 128.
inline constexpr int colourTableSize = 10;
extern std::array<std::int16_t, colourTableSize + 1> colourTable;  // indexed from 1

// Frame pieces of the printed puzzle for styles 1 to 4 (index 0 unused).
extern std::array<FramePieces, 5> frameStyleTable;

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
extern PuzzleSizeLimits puzzleSizeLimits;

inline constexpr std::int16_t markedBlink = 128;

// Everything here as at start-up: the frame style table, the standard values, the working
// settings equal to them and the puzzle-size limits.
void resetSettingsState();

void buildFrameStyleTable();
void setStandardSettings();
void resetToStandard();
// Fills the working colour pairs from colourTable, with the blink value added to the marked
// foreground.
void applyColourTable();
// Copies the row of the current frameStyle into framePieces.
void selectFramePieces();
