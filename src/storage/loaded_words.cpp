/*
 * Keeps a word table in ascending order and without doubles by shifting entries in place, and
 * applies this to the loaded list in storageState. Entries count from 1. Inserting and deleting
 * loaded words changes wordCount in the catalogue; loadedWordCount follows only when
 * countLoadedWords copies it.
 */
#include "storage/loaded_words.h"

#include <algorithm>

#include "settings/settings.h"
#include "storage/storage_state.h"

WordChange insertWord(WordTable& list, std::int16_t& count, const WordText& word) {
  int lastWalked = 0;
  int equal = 0;
  // Walks past every entry not greater than the word, so an equal one is met on the way. Putting C
  // into A, B, D stops with lastWalked 2, so C goes to place 3 and D moves to 4.
  for (int i = 1; i <= count && !(word < list[i].text); ++i) {
    lastWalked = i;
    if (list[i].text == word) equal = i;
  }
  if (equal != 0) return {static_cast<std::int16_t>(equal), false};
  const int place = lastWalked + 1;
  // Runs from the end down, since going up would overwrite entries before they are moved. The
  // table needs room for entry count + 1.
  for (int i = count; i >= place; --i) list[i + 1] = list[i];
  list[place] = WordEntry{word, false};
  ++count;
  return {static_cast<std::int16_t>(place), true};
}

bool deleteWord(WordTable& list, std::int16_t& count, const WordText& word) {
  int found = 0;
  for (int i = 1; i <= count && found == 0; ++i) {
    if (list[i].text == word) found = i;
  }
  if (found == 0) return false;
  for (int i = found; i < count; ++i) list[i] = list[i + 1];
  list[count] = WordEntry{};
  --count;
  return true;
}

WordChange insertLoadedWord(std::int16_t subject, const WordText& word) {
  return insertWord(storageState.WordList, storageState.SubjectCatalogue[subject].wordCount, word);
}

bool deleteLoadedWord(std::int16_t subject, const WordText& word) {
  return deleteWord(storageState.WordList, storageState.SubjectCatalogue[subject].wordCount, word);
}

void markWordUsed(int i, bool used) { storageState.WordList[i].used = used; }

void freeLoadedWords() {
  for (int i = 1; i <= storageState.loadedWordCount; ++i) storageState.WordList[i].used = false;
}

void countLoadedWords() {
  storageState.loadedWordCount =
      storageState.SubjectCatalogue[storageState.loadedSubject].wordCount;
}

void setLoadedSubject(std::int16_t subject) { storageState.loadedSubject = subject; }

void forgetLoadedWords() {
  storageState.loadedSubject = 0;
  storageState.loadedWordCount = 0;
}

void applyMaxWordLength() {
  storageState.effectiveMaxWordLength = std::min(settings.maxWordLength, storageState.longestWord);
}
