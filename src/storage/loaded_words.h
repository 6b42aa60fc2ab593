#pragma once
// The changes to the loaded subject's words that other layers make, each through storage: words
// added and deleted by the editor and by an import, used flags set and cleared by the generator,
// which subject is loaded, and the longest word a puzzle may use.

#include <cstdint>

#include "storage/word_file.h"

struct WordChange {
  std::int16_t listPosition = 0;
  bool changed = false;
};

// Puts the word where it belongs in the order of the first `count` words of `list`; an equal
// word already there is only pointed at.
WordChange insertWord(WordTable& list, std::int16_t& count, const WordText& word);
// Removes the word if the first `count` words of `list` hold it; true when it did.
bool deleteWord(WordTable& list, std::int16_t& count, const WordText& word);

// The same on WordList, the loaded words of the subject, and its word count in the catalogue.
WordChange insertLoadedWord(std::int16_t subject, const WordText& word);
bool deleteLoadedWord(std::int16_t subject, const WordText& word);

// Marks word i of WordList as hidden in a puzzle, or as free again.
void markWordUsed(int i, bool used);
// Every loaded word free again.
void freeLoadedWords();
// loadedWordCount as the catalogue gives the loaded subject, for a generation from WordList.
void countLoadedWords();

// The subject whose words are in WordList; after a failed load, none, with no words.
void setLoadedSubject(std::int16_t subject);
void forgetLoadedWords();

// effectiveMaxWordLength after a change of settings.maxWordLength: the setting, or the loaded
// subject's longest word when that is shorter.
void applyMaxWordLength();
