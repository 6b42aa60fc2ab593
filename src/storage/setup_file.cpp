/*
 * Converts between the working settings and the 25 text lines of the settings file. Loading
 * gathers one line per field, checks the numbers against their ranges and fills a copy of the
 * settings, which replaces the working ones once the whole file has been read. Saving builds the
 * lines from the same field table and line constants, so both directions agree on where a value
 * stands.
 */
#include "storage/setup_file.h"

#include <cstdint>
#include <limits>

#include "storage/file_operation.h"
#include "storage/text_format.h"
#include "storage/word_file.h"

using platform::IoCondition;

namespace {

constexpr const char* setupFile = "SETUP.QZ";
constexpr std::size_t setupLineCount = 25;
constexpr int firstForegroundLine = 10, firstBackgroundLine = 15, colourPairCount = 5;
constexpr std::size_t beepLine = 20, driveLine = 21, pathLine = 22, catalogueLine = 24;

// A number of the file with the line it stands on and the range a sound value lies in.
struct NumberField {
  int line;
  std::int16_t Settings::*field;
  int low;
  int high;
};

// Built anew on each call because several ranges come from puzzleSizeLimits and the working
// settings, which are read at run time.
std::array<NumberField, 11> numberFields() {
  const PuzzleSizeLimits& limits = puzzleSizeLimits;
  constexpr int anyLow = std::numeric_limits<std::int16_t>::min();
  constexpr int anyHigh = std::numeric_limits<std::int16_t>::max();
  return {{
      {1, &Settings::screenRows, limits.screenMinRows, limits.screenMaxRows},
      {2, &Settings::screenColumns, limits.screenMinColumns, limits.screenMaxColumns},
      {3, &Settings::printerRows, limits.printerMinRows, limits.printerMaxRows},
      {4, &Settings::printerColumns, limits.printerMinColumns, limits.printerMaxColumns},
      {5, &Settings::paperLength, 1, 999},
      {6, &Settings::paperWidth, 21, 80},
      {7, &Settings::maxWordLength, settings.minWordLengthLimit, settings.maxWordLengthLimit},
      {8, &Settings::fillMode, anyLow, anyHigh},  // any value but 1 means random letters
      {9, &Settings::emptyCellPercentage, settings.minEmptyCellPercentage,
       settings.maxEmptyCellPercentage},
      {23, &Settings::formFeedCode, 1, 999},
      {25, &Settings::frameStyle, 1, 4},
  }};
}

std::array<ColourPair, colourPairCount> standardColourPairs() {
  const Settings& s = standardSettings;
  return {s.screenColours, s.frameColours, s.headingColours, s.textColours, s.markedColours};
}

// Reads a number line into `value`, or the standard value when the number lies outside its range.
bool readRanged(const std::string& line, int low, int high, std::int16_t standard,
                std::int16_t& value) {
  // A line without a 16-bit number fails the whole file, while a readable number out of range just
  // falls back: a frameStyle of 7 becomes the standard style, but "abc" or 40000 stops the read.
  std::int16_t number = 0;
  if (!readNumberLine(line, number)) return false;
  value = number >= low && number <= high ? number : standard;
  return true;
}

bool readColours(const std::vector<std::string>& lines, ColourNumbers& colours) {
  const auto standard = standardColourPairs();
  for (int k = 0; k < colourPairCount; ++k) {
    if (!readRanged(lines[firstForegroundLine - 1 + k], 0, 15, standard[k].foreground,
                    colours[1 + 2 * k]) ||
        !readRanged(lines[firstBackgroundLine - 1 + k], 0, 7, standard[k].background,
                    colours[2 + 2 * k])) {
      return false;
    }
  }
  return true;
}

bool readBeep(const std::string& line, bool& beepOn) {
  std::int16_t stored = 0;
  if (!readNumberLine(line, stored)) return false;
  // The test comes before the lookup because flagValues has just two entries; a 2 or -1 gives the
  // standard setting.
  beepOn = stored == 0 || stored == 1 ? flagValues[stored] : standardSettings.beepOn;
  return true;
}

void readTexts(const std::vector<std::string>& lines, Settings& target) {
  target.subjectDrive = lines[driveLine - 1];
  target.subjectPath = lines[pathLine - 1];
  // The check runs on the name as FixedString<8> holds it, since that is the form kept. An empty
  // name, or one with a separator, a colon or "..", gives the standard name.
  const FixedString<8> catalogueName = lines[catalogueLine - 1];
  target.catalogueName =
      isPlainFileName(catalogueName) ? catalogueName : standardSettings.catalogueName;
}

// These lines are taken as they stand, because an empty drive or path is a value too. Skipping it
// like a blank line before a number would shift every later field.
bool isTextLine(std::size_t line) {
  return line == driveLine || line == pathLine || line == catalogueLine;
}

// The 25 lines that hold the fields, with the blank lines before each number passed over; false
// when the file ends before the last field.
bool takeFieldLines(const std::vector<std::string>& fileLines, std::vector<std::string>& lines) {
  LineCursor cursor{fileLines};
  lines.assign(setupLineCount, "");
  for (std::size_t line = 1; line <= setupLineCount; ++line) {
    // Once blank lines have been skipped, the cursor's position in the file runs ahead of the
    // field's line number, so the result is stored by field number.
    const bool taken = isTextLine(line) ? takeTextLine(cursor, lines[line - 1])
                                        : takeNumberText(cursor, lines[line - 1]);
    if (!taken) return false;
  }
  return true;
}

}  // namespace

bool readSetupLines(const std::vector<std::string>& fileLines, Settings& target,
                    ColourNumbers& colours) {
  std::vector<std::string> lines;
  if (!takeFieldLines(fileLines, lines)) return false;
  for (const NumberField& number : numberFields()) {
    if (!readRanged(lines[number.line - 1], number.low, number.high, standardSettings.*number.field,
                    target.*number.field)) {
      return false;
    }
  }
  if (!readColours(lines, colours) || !readBeep(lines[beepLine - 1], target.beepOn)) return false;
  // The texts come last and cannot fail, so a refused file leaves them unchanged in target.
  readTexts(lines, target);
  return true;
}

std::vector<std::string> setupLines() {
  std::vector<std::string> lines(setupLineCount);
  for (const NumberField& number : numberFields()) {
    lines[number.line - 1] = numberLine(settings.*number.field);
  }
  for (int k = 0; k < colourPairCount; ++k) {
    lines[firstForegroundLine - 1 + k] = numberLine(settings.colourTable[1 + 2 * k]);
    lines[firstBackgroundLine - 1 + k] = numberLine(settings.colourTable[2 + 2 * k]);
  }
  lines[beepLine - 1] = numberLine(settings.beepOn ? 1 : 0);
  lines[driveLine - 1] = settings.subjectDrive.str();
  lines[pathLine - 1] = settings.subjectPath.str();
  lines[catalogueLine - 1] = settings.catalogueName.str();
  return lines;
}

platform::IoCondition loadSetup() {
  // A damaged file gives a condition as a missing one does: it was not read.
  return readDataFile(dataFileName(setupFile), [](const std::vector<std::string>& lines) {
    // Working on a copy leaves the settings whole when a later line turns out to be unreadable,
    // and carries over the fields that the file does not hold.
    Settings target = settings;
    if (!readSetupLines(lines, target, target.colourTable)) return false;
    settings = target;
    // Both calls take no arguments, so they follow the assignment that puts the new values into
    // settings.
    selectFramePieces();
    applyColourTable();
    return true;
  });
}

FileOutcome saveSetup() { return saveDataFile(setupFile, setupLines()); }
