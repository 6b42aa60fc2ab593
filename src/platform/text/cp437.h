#pragma once
// Code page 437, the character set of the screen memory and of the printer, to and from Unicode.

#include <cstdint>
#include <string>

namespace platform {

char32_t cp437ToUnicode(std::uint8_t c);
std::string cp437ToUtf8(std::uint8_t c);
// The CP437 code of a Unicode character, or -1 when code page 437 has none.
int unicodeToCp437(char32_t c);
// The code whose glyph on the PC screen this is, the glyphs of codes 1 to 31 and 127 included;
// -1 for none.
int cp437OfGlyph(char32_t c);

}  // namespace platform
