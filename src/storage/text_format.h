#pragma once
// The pieces of the data-file formats: numbers on lines of their own and plain file names.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads a line that holds a 16-bit decimal number: leading blanks, an optional sign, the digits,
// then the end of the line or a blank after which the rest is ignored. False when it holds none.
bool readNumberLine(std::string_view line, std::int16_t& value);
// The same reading for a number of any size; one beyond a million in size reads as a million.
bool readWideNumberLine(std::string_view line, long& value);
// A number as a line: decimal, no leading spaces or zeros, a minus sign when negative.
std::string numberLine(int value);
// True for a name that stays in its directory: not empty, no drive, no separator, no "..".
bool isPlainFileName(std::string_view name);
// Whether a name read from a file would lead out of the data directory.
bool leavesDirectory(std::string_view name);

// Reads the lines of a file in order, the way a text-file read goes: a text takes the next line
// as it stands, while a number first skips blank lines (and leading blanks) before its digits.
struct LineCursor {
  const std::vector<std::string>& lines;
  std::size_t next = 0;
};

// The next line as it stands; false when none is left.
bool takeTextLine(LineCursor& cursor, std::string& text);
// Skips blank lines, then reads the next line as a number (readNumberLine); false when no line is
// left or the line holds no number.
bool takeNumberLine(LineCursor& cursor, std::int16_t& value);
// The line that a number would be read from, after the blank lines before it; false when none.
bool takeNumberText(LineCursor& cursor, std::string& text);
// True when every line left is blank, or none is left.
bool onlyBlankLinesLeft(const LineCursor& cursor);
