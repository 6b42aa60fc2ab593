#pragma once
// The word list editor's view of the WordList of one subject: the one-letter jump and the
// three-column view, which polls the keyboard as it draws, so that keys typed meanwhile wait in
// keyLog for the next entry. (The editor adds and deletes words through storage.)

#include <cstdint>

#include "storage/word_file.h"

// Polls the keyboard once while keyLog has room; a key found is recorded there.
void pollTypeAhead();

// The first word that begins with the letter or a later one; the last word when there is none.
std::int16_t jumpPosition(std::int16_t subject, char letter);
// Draws 39 entries around the list position on rows 8 to 20, the star on the list position.
void drawWordList(std::int16_t subject, std::int16_t listPosition);
