#pragma once
// What a cell of the puzzle grid holds, as one number: a hidden word's letter as the word list
// stores it (a capital or a blank), a filler letter as its code plus fillerOffset (a small letter,
// or 64 for a message word's blank), 0 while the cell is free during generation. The screen
// puzzle lays its marks on top: cursorMark for the cursor or a marked start, foundMark for the
// letters of a word found.
//
// So far the cells of a latin puzzle. A puzzle of any other alphabet keeps the byte of its
// letter's text code in the low eight bits and its states as flags above them (see the part "By
// alphabet" below); the functions there that take the puzzle's alphabet are the ones to use.

#include <cstdint>

#include "platform/text/alphabets.h"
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

// By alphabet. Outside latin a filler letter is its capital's byte plus fillerFlag (a message
// word's blank 32 + fillerFlag), a found letter has foundFlag, and each cursor or start mark on it
// adds cursorFlag.
inline constexpr std::int16_t fillerFlag = 256;
inline constexpr std::int16_t foundFlag = 512;
inline constexpr std::int16_t cursorFlag = 1024;

inline constexpr bool hasLatinCells(platform::AlphabetId alphabet) {
  return alphabet == platform::latinAlphabet;
}
inline constexpr std::int16_t foundMarkOf(platform::AlphabetId alphabet) {
  return hasLatinCells(alphabet) ? foundMark : foundFlag;
}
inline constexpr std::int16_t cursorMarkOf(platform::AlphabetId alphabet) {
  return hasLatinCells(alphabet) ? cursorMark : cursorFlag;
}
inline constexpr std::int16_t fillerOf(platform::AlphabetId alphabet, char c) {
  if (hasLatinCells(alphabet)) return fillerOf(c);
  return static_cast<std::int16_t>(static_cast<unsigned char>(c) + fillerFlag);
}
// How many letters the random filler draws among: latin has always left out z.
inline int fillerLetterCount(platform::AlphabetId alphabet) {
  return hasLatinCells(alphabet) ? 25 : platform::letterCount(alphabet);
}
// The filler value of random letter `index`, from 0 to fillerLetterCount - 1.
inline std::int16_t randomFiller(platform::AlphabetId alphabet, int index) {
  if (hasLatinCells(alphabet)) return randomFiller(index);
  return static_cast<std::int16_t>(platform::capitalByte(alphabet, index) + fillerFlag);
}
// A filler letter (a message word's blank is none).
inline constexpr bool isFiller(platform::AlphabetId alphabet, std::int16_t value) {
  if (hasLatinCells(alphabet)) return isFiller(value);
  return (value & fillerFlag) != 0 && (value & 0xFF) != ' ';
}
// Whether a hidden word's letter takes the found mark; a letter found through a crossing word
// already keeps its value.
inline constexpr bool takesFoundMark(platform::AlphabetId alphabet, std::int16_t value) {
  if (hasLatinCells(alphabet)) return value <= 'Z';
  return (value & foundFlag) == 0;
}

enum class CellState { unmarked, found, underCursor, foundUnderCursor };
// The marks on a cell as the screen colours them; a start mark with the cursor on it as well
// counts as found and under the cursor, as latin's ranges have always had it.
inline constexpr CellState cellState(platform::AlphabetId alphabet, std::int16_t value) {
  if (hasLatinCells(alphabet)) {
    if (isMarkedHiddenBlank(value)) value = static_cast<std::int16_t>(value - hiddenBlank + 'A');
    if (isUnmarked(value)) return CellState::unmarked;
    if (isFoundOnly(value)) return CellState::found;
    if (isUnderCursor(value)) return CellState::underCursor;
    return CellState::foundUnderCursor;
  }
  const bool found = (value & foundFlag) != 0;
  const int cursors = value / cursorFlag;
  if (cursors == 0) return found ? CellState::found : CellState::unmarked;
  return cursors == 1 && !found ? CellState::underCursor : CellState::foundUnderCursor;
}
// The byte of the text code a cell shows (for latin what shownLetter gives).
inline constexpr char shownLetter(platform::AlphabetId alphabet, std::int16_t value) {
  if (hasLatinCells(alphabet)) return shownLetter(value);
  return static_cast<char>(value & 0xFF);
}
// The letter a reader of the grid sees in the cell: a message word's blank is a blank; 0 for a
// free cell.
inline constexpr char readLetter(platform::AlphabetId alphabet, std::int16_t value) {
  if (value == freeCell) return 0;
  if (value == fillerOf(alphabet, ' ')) return ' ';
  return shownLetter(alphabet, value);
}
// The capital a reader sees in the cell, a filler letter's too; 0 for a free cell, a blank or
// another character.
inline char readCapital(platform::AlphabetId alphabet, std::int16_t value) {
  if (hasLatinCells(alphabet)) {
    if (value >= 'A' && value <= 'Z') return static_cast<char>(value);
    if (isFiller(value)) return static_cast<char>(value - fillerOffset);
    return 0;
  }
  const auto byte = static_cast<unsigned char>(value & 0xFF);
  return platform::isCapitalByte(alphabet, byte) ? static_cast<char>(byte) : 0;
}
// Whether a code of a hidden word's letter is read back as itself by readLetter from the cell
// that holds it; latin's marks make a code above Z read as another.
inline constexpr bool readsAsStored(platform::AlphabetId alphabet, unsigned char code) {
  if (hasLatinCells(alphabet)) return code != 0 && code <= 'Z' && code != fillerOf(' ');
  return code != 0;
}
// A hidden word's letter or blank (in latin: a capital A to Z or a blank).
inline constexpr bool isHiddenWordCell(platform::AlphabetId alphabet, std::int16_t value) {
  if (hasLatinCells(alphabet)) return value == ' ' || (value >= 'A' && value <= 'Z');
  return value != freeCell && (value & fillerFlag) == 0;
}
