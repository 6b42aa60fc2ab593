/*
 * Converts subject texts between the alphabet's one-byte code in memory and the form kept in
 * files. Latin text passes unchanged both ways. For other alphabets a description is always
 * delivered, with '?' for what cannot be converted, while a word is taken whole or refused.
 */
#include "storage/stored_text.h"

#include "platform/text/utf8.h"

using platform::AlphabetId;

std::string storedText(AlphabetId alphabet, std::string_view text) {
  if (alphabet == platform::latinAlphabet) return std::string(text);
  return platform::textToUtf8(alphabet, text);
}

namespace {

constexpr char unknownCharacter = '?';

std::string lossyText(AlphabetId alphabet, std::string_view stored) {
  std::string text;
  const std::optional<std::u32string> characters = platform::decodeUtf8(stored);
  if (!characters) {
    // Text that does not decode cannot be split into characters, so each byte from 128 up gives
    // its own '?'; a two-byte letter becomes two of them.
    for (const char c : stored) text += static_cast<unsigned char>(c) < 128 ? c : unknownCharacter;
    return text;
  }
  for (const char32_t c : *characters) {
    const std::optional<unsigned char> byte = platform::byteOf(alphabet, c);
    text += byte ? static_cast<char>(*byte) : unknownCharacter;
  }
  return text;
}

}  // namespace

std::string descriptionOfStored(AlphabetId alphabet, std::string_view stored, bool& damaged) {
  if (alphabet == platform::latinAlphabet) return std::string(stored);
  if (std::optional<std::string> text = platform::utf8ToText(alphabet, stored)) return *text;
  // Set but never cleared here, so one flag can gather the result of several descriptions; the
  // caller starts it at false.
  damaged = true;
  return lossyText(alphabet, stored);
}

std::optional<std::string> wordOfStored(AlphabetId alphabet, std::string_view stored) {
  if (alphabet == platform::latinAlphabet) return std::string(stored);
  std::optional<std::string> word = platform::utf8ToText(alphabet, stored);
  if (!word) return std::nullopt;
  for (char& c : *word) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == ' ' || platform::isCapitalByte(alphabet, byte)) continue;
    if (!platform::isSmallByte(alphabet, byte)) return std::nullopt;
    c = static_cast<char>(platform::capitalOf(alphabet, byte));
  }
  return word;
}
