/*
 * Sends latin bytes to the screen unchanged and turns those of other alphabets into characters
 * first, one lookup a byte.
 */
#include "screen/subject_text.h"

#include <string>

#include "platform/screen/text_screen.h"

void writeSubjectText(std::string_view bytes, platform::AlphabetId alphabet) {
  if (alphabet == platform::latinAlphabet) {
    platform::writeText(bytes);
    return;
  }
  std::u32string characters;
  characters.reserve(bytes.size());
  for (const char byte : bytes) {
    // Where char is signed, a byte from 128 up would be negative without the cast.
    characters += platform::characterOf(alphabet, static_cast<unsigned char>(byte));
  }
  platform::writeCharacters(characters);
}

void writeSubjectTextAt(int column, int row, std::string_view bytes,
                        platform::AlphabetId alphabet) {
  platform::gotoXY(column, row);
  writeSubjectText(bytes, alphabet);
}
