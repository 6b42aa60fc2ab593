/*
 * Converts printed lines from and to bytes. printedLine makes one character of each byte, and
 * textStream joins the sheets into the printer's stream, in UTF-8 or code page 437 as the printout
 * says.
 */
#include "print/printout_sheets.h"

#include "platform/text/utf8.h"

namespace {

// A line of a latin printout holds only characters of code page 437.
std::string cp437Bytes(const PrintedLine& line) {
  std::string bytes;
  bytes.reserve(line.size());
  for (const char32_t c : line)
    bytes += static_cast<char>(platform::byteOf(platform::latinAlphabet, c).value_or('?'));
  return bytes;
}

}  // namespace

PrintedLine printedLine(platform::AlphabetId alphabet, std::string_view bytes) {
  PrintedLine line;
  line.reserve(bytes.size());
  for (const char byte : bytes)
    line += platform::characterOf(alphabet, static_cast<unsigned char>(byte));
  return line;
}

std::string textStream(const PrintoutSheets& printout) {
  std::string text;
  for (const PrintedSheet& sheet : printout.sheets) {
    for (const PrintedLine& line : sheet)
      text += (printout.inUtf8 ? platform::utf8Of(line) : cp437Bytes(line)) + "\r\n";
    text += printout.formFeed;
    text += "\r\n";
  }
  return text;
}
