#pragma once
// The running numbers of printed and of screen puzzles, kept in the file PUZZELNR.QZ.

#include <cstdint>
#include <string>
#include <vector>

#include "storage/disk_error.h"

// The next number of a counter; after the largest number comes 1 again.
void advancePuzzleNumber(std::int16_t& number);

constexpr const char* puzzleNumberFile = "PUZZELNR.QZ";

FileOutcome loadPuzzleNumbers();
// The lines of the puzzle-number file for the numbers in memory.
std::vector<std::string> puzzleNumberLines();

// The numbers are shared with other runs of the data directory: each is taken under its lock
// from the file as it is then, so that no number is handed out twice.
struct ReservedNumber {
  // Given up when the next number could not be saved.
  FileOutcome outcome;
  // False when the user gave up waiting for another run: there is no number then.
  bool lockTaken = false;
  std::int16_t number = 0;
};
// The number of the printer puzzle about to go out; the file (and printerPuzzleNumber) hold the
// next one already.
ReservedNumber reservePrinterPuzzleNumber();
// For printouts that did not go out, numbered from `first` on: their numbers come back when the
// file still holds the next number as this run saved it; once another run has taken a number
// since, they stay unused.
// True when they came back.
bool givePrinterPuzzleNumbersBack(std::int16_t first);
// The next screen puzzle number (screenPuzzleNumber), saved.
FileOutcome takeScreenPuzzleNumber();

// Reads both numbers from the lines of a puzzle-number file; false when they are not there.
bool readPuzzleNumberLines(const std::vector<std::string>& lines, std::int16_t& printerNumber,
                           std::int16_t& screenNumber);
