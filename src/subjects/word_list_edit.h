#pragma once
// The word list editor's work on the WordList of one subject: sorted insertion, deletion, the
// one-letter jump and the three-column view. It polls the keyboard as it goes, so that keys typed
// meanwhile wait in keyLog for the next entry.

#include <cstdint>

#include "platform/text/fixed_string.h"

using WordText = FixedString<19>;

// Polls the keyboard once while keyLog has room; a key found is recorded there.
void pollTypeAhead();

struct WordChange {
  std::int16_t listPosition = 0;
  bool changed = false;
};

// Puts the word where it belongs in the order; an equal word already there is only pointed at.
WordChange insertWord(std::int16_t subject, const WordText& word);
// Removes the word if the list holds it; true when it did.
bool deleteWord(std::int16_t subject, const WordText& word);
// The first word that begins with the letter or a later one; the last word when there is none.
std::int16_t jumpPosition(std::int16_t subject, char letter);
// Draws 39 entries around the list position on rows 8 to 20, the star on the list position.
void drawWordList(std::int16_t subject, std::int16_t listPosition);
