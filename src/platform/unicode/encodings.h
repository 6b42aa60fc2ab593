#pragma once
// Text in the encodings that ICU knows by name (UTF-16LE, windows-1252, ISO-8859-1, ...) brought
// to UTF-8, strictly: bytes that are not of the encoding stop the conversion instead of being
// replaced.

#include <string>
#include <string_view>

namespace platform {

struct ConvertedText {
  std::string utf8;    // all of the text, or what came before the first bytes not of the encoding
  bool whole = false;  // every byte was of the encoding
};

bool encodingKnown(std::string_view encoding);
// A byte-order mark at the start stays in the text, as U+FEFF.
ConvertedText convertToUtf8(std::string_view bytes, std::string_view encoding);

}  // namespace platform
