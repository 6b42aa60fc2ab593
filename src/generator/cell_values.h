#pragma once
// What a cell of the puzzle grid holds, as one number: a hidden word's letter as the word list
// stores it (a capital or a blank), a filler letter as its code plus fillerOffset (a small letter,
// or 64 for a message word's blank), 0 while the cell is free during generation. The screen
// puzzle lays its marks on top: cursorMark for the cursor or a marked start, foundMark for the
// letters of a word found.

#include <cstdint>

#include "platform/text/letters.h"

inline constexpr std::int16_t freeCell = 0;
inline constexpr std::int16_t fillerOffset = 'a' - 'A';
inline constexpr std::int16_t hiddenBlank = ' ';
inline constexpr std::int16_t cursorMark = 96;
inline constexpr std::int16_t foundMark = 64;

// The filler value of a word's character.
inline constexpr std::int16_t fillerOf(char c) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(c) + fillerOffset);
}
// The filler value of random letter `index`, 0 for a to 24 for y.
inline constexpr std::int16_t randomFiller(int index) {
  return static_cast<std::int16_t>('a' + index);
}
inline constexpr bool isFiller(std::int16_t value) { return value >= 'a' && value <= 'z'; }
// The states go by the ranges the screen has always drawn them in: up to 'z' unmarked, up to
// 'Z' + foundMark found, up to 'z' + cursorMark under the cursor, above both. A character beyond
// the capitals (-, ', a code page 437 letter) so keeps its look; only a hidden word's blank with
// a mark on it falls into another state's range and is taken out to its own.
inline constexpr bool isMarkedHiddenBlank(std::int16_t value) {
  return value == hiddenBlank + foundMark || value == hiddenBlank + cursorMark ||
         value == hiddenBlank + foundMark + cursorMark;
}
// No mark on it: a hidden word's letter or blank, or a filler letter or a message word's blank.
inline constexpr bool isUnmarked(std::int16_t value) {
  return value <= 'z' && !isMarkedHiddenBlank(value);
}
// A found hidden-word letter without the cursor on it.
inline constexpr bool isFoundOnly(std::int16_t value) {
  return value == hiddenBlank + foundMark ||
         (value > 'z' && value <= 'Z' + foundMark && !isMarkedHiddenBlank(value));
}
// Under the cursor or the start mark, not found.
inline constexpr bool isUnderCursor(std::int16_t value) {
  return value == hiddenBlank + cursorMark ||
         (value > 'Z' + foundMark && value <= 'z' + cursorMark && !isMarkedHiddenBlank(value));
}
// The letter a cell value shows: filler letters and marks are brought back to capitals.
inline constexpr char shownLetter(std::int16_t value) {
  while (value > 'Z') value -= fillerOffset;
  return static_cast<char>(value);
}
