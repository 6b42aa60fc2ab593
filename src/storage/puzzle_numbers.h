#pragma once
// The running numbers of printed and of screen puzzles, kept in the file PUZZELNR.QZ.

#include <cstdint>
#include <string>
#include <vector>

#include "storage/disk_error.h"

// The next number of a counter; after the largest number comes 1 again.
void advancePuzzleNumber(std::int16_t& number);

FileOutcome loadPuzzleNumbers();
FileOutcome savePuzzleNumbers();

// Reads both numbers from the lines of a puzzle-number file; false when they are not there.
bool readPuzzleNumberLines(const std::vector<std::string>& lines, std::int16_t& printerNumber,
                           std::int16_t& screenNumber);
