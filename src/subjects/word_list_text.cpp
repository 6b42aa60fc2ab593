/*
 * Settles on an encoding for the bytes, converts them to UTF-8 and strips the byte-order mark, or
 * reports the line where the conversion failed. guessOf runs when no encoding is named and tries
 * its tests from the surest to the weakest, with UTF-8 as the last resort. Its Guess carries the
 * length of the mark to skip.
 */
#include "subjects/word_list_text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/unicode/encodings.h"
#include "subjects/word_import.h"

namespace {

// `encoding` is a view of a literal or of the caller's argument; readWordListText copies it into
// its result.
struct Guess {
  std::string_view encoding;
  std::size_t markLength = 0;
  bool toldByNuls = false;
};

struct ByteOrderMark {
  std::string_view bytes;
  std::string_view encoding;
};

// UTF-32LE's mark begins with UTF-16LE's, so it is looked for first.
constexpr ByteOrderMark byteOrderMarks[] = {
    {{"\xFF\xFE\x00\x00", 4}, "UTF-32LE"},
    {{"\x00\x00\xFE\xFF", 4}, "UTF-32BE"},
    {"\xEF\xBB\xBF", "UTF-8"},
    {"\xFF\xFE", "UTF-16LE"},
    {"\xFE\xFF", "UTF-16BE"},
};

std::uint32_t unitAt(std::string_view bytes, std::size_t at, std::size_t size, bool littleEndian) {
  std::uint32_t unit = 0;
  for (std::size_t k = 0; k < size; ++k) {
    // Takes the highest byte first in either order: the bytes 41 00 give 0x0041 as little-endian
    // and 0x4100 as big-endian.
    const auto byte = static_cast<unsigned char>(bytes[at + (littleEndian ? size - 1 - k : k)]);
    unit = unit << 8 | byte;
  }
  return unit;
}

// Leaves out an incomplete unit at the end; the callers have already refused such sizes.
std::vector<std::uint32_t> unitsOf(std::string_view bytes, std::size_t size, bool littleEndian) {
  std::vector<std::uint32_t> units;
  for (std::size_t at = 0; at + size <= bytes.size(); at += size)
    units.push_back(unitAt(bytes, at, size, littleEndian));
  return units;
}

// Every unit a character other than NUL.
bool looksLikeUtf32(std::string_view bytes, bool littleEndian) {
  if (bytes.size() % 4 != 0) return false;
  // UTF-16 text rarely passes: "AB" in little-endian reads as 0x00420041, above the highest
  // character.
  return std::ranges::all_of(unitsOf(bytes, 4, littleEndian), [](std::uint32_t unit) {
    return unit != 0 && unit <= 0x10FFFF && (unit < 0xD800 || unit > 0xDFFF);
  });
}

// Text of Latin letters in UTF-16 has a NUL as the high byte of most units, and any text of
// several lines has it in its line ends; read in the wrong order, the NULs are low bytes instead.
bool looksLikeUtf16(std::string_view bytes, bool littleEndian) {
  if (bytes.size() % 2 != 0) return false;
  const std::vector<std::uint32_t> units = unitsOf(bytes, 2, littleEndian);
  std::size_t highNuls = 0, lowNuls = 0, lineEnds = 0;
  for (const std::uint32_t unit : units) {
    if (unit == 0) return false;
    highNuls += unit < 0x100;
    lowNuls += (unit & 0xFF) == 0;
    lineEnds += unit == '\n' || unit == '\r';
  }
  // "CAT" and a line feed give 4 high NULs and no low ones, which passes; in the wrong order 0 >
  // 16 fails. Without a line end, at least half of the units must be below 0x100.
  return highNuls > 4 * lowNuls && (lineEnds > 0 || 2 * highNuls >= units.size());
}

Guess guessOf(std::string_view bytes) {
  for (const ByteOrderMark& mark : byteOrderMarks) {
    if (bytes.starts_with(mark.bytes)) return {mark.encoding, mark.bytes.size()};
  }
  if (bytes.find('\0') == std::string_view::npos) return {"UTF-8"};
  for (const bool littleEndian : {true, false}) {
    if (looksLikeUtf32(bytes, littleEndian))
      return {littleEndian ? "UTF-32LE" : "UTF-32BE", 0, true};
  }
  for (const bool littleEndian : {true, false}) {
    if (looksLikeUtf16(bytes, littleEndian))
      return {littleEndian ? "UTF-16LE" : "UTF-16BE", 0, true};
  }
  return {"UTF-8"};
}

// Counts the ended lines, leaving out a last one still open: "A\nB\nC" gives 2.
int lineEndsIn(std::string_view text) {
  const std::vector<std::string_view> lines = wordListLines(text);
  const bool lastOpen = !text.empty() && text.back() != '\n' && text.back() != '\r';
  return static_cast<int>(lines.size()) - (lastOpen ? 1 : 0);
}

}  // namespace

WordListText readWordListText(std::string_view bytes, std::string_view encoding) {
  const Guess guess = encoding.empty() ? guessOf(bytes) : Guess{encoding};
  WordListText list;
  list.encoding = guess.encoding;
  list.toldByNuls = guess.toldByNuls;
  platform::ConvertedText converted =
      platform::convertToUtf8(bytes.substr(guess.markLength), guess.encoding);
  if (!converted.whole) {
    // Counts on the text converted before the failure: after "A\nB\nC" the bad line is 3, and with
    // nothing converted it is 1. The list's text stays empty.
    list.badLine = lineEndsIn(converted.utf8) + 1;
    return list;
  }
  // A named encoding may come with its mark.
  if (std::string_view(converted.utf8).starts_with("\xEF\xBB\xBF")) converted.utf8.erase(0, 3);
  list.text = std::move(converted.utf8);
  return list;
}
