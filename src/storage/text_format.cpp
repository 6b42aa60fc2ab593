/*
 * Reads and writes the line formats of the data files. A LineCursor moves forward through the
 * lines: takeNumberText passes over blank ones, takeTextLine takes the next as it is, and the
 * number readers then parse the text, with readNumberLine narrowing the wide result to 16 bits.
 */
#include "storage/text_format.h"

#include <algorithm>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlankLine(std::string_view line) { return std::ranges::all_of(line, isBlank); }

}  // namespace

bool readWideNumberLine(std::string_view line, long& value) {
  constexpr long wideLimit = 1'000'000;
  std::size_t i = 0;
  while (i < line.size() && isBlank(line[i])) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  const std::size_t firstDigit = i;
  long magnitude = 0;
  for (; i < line.size() && isDigit(line[i]); ++i) {
    // Capping after each digit keeps the product small, so a digit string of any length cannot
    // overflow.
    magnitude = std::min(magnitude * 10 + (line[i] - '0'), wideLimit);
  }
  // A blank line or a lone sign has no digit and is refused.
  if (i == firstDigit) return false;
  // "12 abc" reads as 12, while "12abc" is refused.
  if (i < line.size() && !isBlank(line[i])) return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

bool readNumberLine(std::string_view line, std::int16_t& value) {
  long number = 0;
  // The cap of a million lies outside 16 bits, so overlong numbers are refused here, not wrapped.
  if (!readWideNumberLine(line, number) || number < -32768 || number > 32767) return false;
  value = static_cast<std::int16_t>(number);
  return true;
}

std::string numberLine(int value) { return std::to_string(value); }

bool leavesDirectory(std::string_view name) {
  // The ".." test matches anywhere, so "A..B" is refused too.
  return name.find_first_of("\\/:") != std::string_view::npos ||
         name.find("..") != std::string_view::npos;
}

bool isPlainFileName(std::string_view name) { return !name.empty() && !leavesDirectory(name); }

bool takeTextLine(LineCursor& cursor, std::string& text) {
  if (cursor.next >= cursor.lines.size()) return false;
  text = cursor.lines[cursor.next++];
  return true;
}

bool takeNumberText(LineCursor& cursor, std::string& text) {
  while (cursor.next < cursor.lines.size() && isBlankLine(cursor.lines[cursor.next])) ++cursor.next;
  return takeTextLine(cursor, text);
}

bool takeNumberLine(LineCursor& cursor, std::int16_t& value) {
  std::string text;
  return takeNumberText(cursor, text) && readNumberLine(text, value);
}

bool onlyBlankLinesLeft(const LineCursor& cursor) {
  return std::all_of(cursor.lines.begin() + static_cast<std::ptrdiff_t>(cursor.next),
                     cursor.lines.end(), isBlankLine);
}
