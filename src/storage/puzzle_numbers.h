#pragma once
// The running numbers of printed and of screen puzzles, kept in the file PUZZELNR.QZ.

#include <cstdint>
#include <string>
#include <vector>

extern std::int16_t printerPuzzleNumber;
extern std::int16_t screenPuzzleNumber;

// The next number of a counter; after the largest number comes 1 again.
void advancePuzzleNumber(std::int16_t& number);

void loadPuzzleNumbers();
void savePuzzleNumbers();

// The numbers are shared with other runs of the data directory: each is taken under its lock
// from the file as it is then, so that no number is handed out twice.
// The number of the printer puzzle about to go out; the file (and printerPuzzleNumber) hold the
// next one already, or fileSkipped is set when that could not be saved. False, with no number,
// when the user gave up waiting for another run.
bool reservePrinterPuzzleNumber(std::int16_t& number);
// For printouts that did not go out, numbered from `first` to the one before printerPuzzleNumber:
// their numbers come back, unless another run has taken a number since (they then stay unused).
void givePrinterPuzzleNumbersBack(std::int16_t first);
// The next screen puzzle number, saved; fileSkipped when it could not be.
std::int16_t takeScreenPuzzleNumber();

// Reads both numbers from the lines of a puzzle-number file; false when they are not there.
bool readPuzzleNumberLines(const std::vector<std::string>& lines, std::int16_t& printerNumber,
                           std::int16_t& screenNumber);
