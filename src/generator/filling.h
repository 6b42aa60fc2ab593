#pragma once
// Filling the cells that placement left free: with whole words of a subject of the puzzle's
// alphabet whose letters, read row by row, spell them out; otherwise with random letters (a to y
// in latin, any letter of another alphabet).

#include <optional>

#include "storage/disk_error.h"

// One attempt on the word list now loaded: words whose lengths add up to freeCellCount into
// messageWords, or messageWordCount 0 when none fit (the words taken keep their used mark). With
// each word found once, words that would spell a hidden word again do not fit either; nor do words
// that would spell a word to avoid.
void chooseMessageWords();
// Tries the puzzle's own subject, then every other subject of its alphabet, then random letters;
// leaves every cell filled (with each word found once or words to avoid, the cells from one where
// no letter fits are left free) and the puzzle's own subject loaded again (unless its reload was
// skipped). Gives back how its last word-file operation went, when it made one.
std::optional<FileOutcome> fillFreeCells();
// Random letters on the cells left free, whatever they spell.
void fillLeftCellsPlainly();
