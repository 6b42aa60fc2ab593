#pragma once
// The pieces of the data-file formats: numbers on lines of their own and plain file names.

#include <cstdint>
#include <string>
#include <string_view>

// Reads a line that holds a 16-bit decimal number: leading blanks, an optional sign, the digits,
// then the end of the line or a blank after which the rest is ignored. False when it holds none.
bool readNumberLine(std::string_view line, std::int16_t& value);
// A number as a line: decimal, no leading spaces or zeros, a minus sign when negative.
std::string numberLine(int value);
// True for a name that stays in its directory: not empty, no drive, no separator, no "..".
bool isPlainFileName(std::string_view name);
// Whether a name read from a file would lead out of the data directory.
bool leavesDirectory(std::string_view name);
