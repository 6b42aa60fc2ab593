#pragma once
// What the storage layer keeps between calls, in one record: the subject catalogue, the words of
// the loaded subject, the puzzle numbers and which data files this run has read or found damaged.
// Its start values are those of a program that has read no file yet.

#include <cstdint>

#include "storage/catalogue.h"
#include "storage/data_lock.h"
#include "storage/file_operation.h"
#include "storage/used_flag_notes.h"
#include "storage/word_file.h"

struct StorageState {
  SubjectTable SubjectCatalogue = emptyCatalogue();
  std::int16_t subjectCount = 0;
  WordTable WordList{};
  // The catalogue index of the subject whose words are in WordList; 0 until the first load.
  std::int16_t loadedSubject = 0;
  std::int16_t loadedWordCount = 0;
  // The length of the longest word of the loaded subject, at least 1.
  std::int16_t longestWord = 1;
  // maxWordLength, or longestWord when that is smaller.
  std::int16_t effectiveMaxWordLength = 1;
  // The running numbers of printed and of screen puzzles.
  std::int16_t printerPuzzleNumber = 1;
  std::int16_t screenPuzzleNumber = 1;
  // The next printer puzzle number as this run itself last saved it (by taking a number or
  // giving numbers back); 0 while it saved none. Numbers come back only while the file holds it.
  std::int16_t printerNumberSaved = 0;
  FileHistory fileHistory;
  // The catalogue file as this run last read or wrote it; all zero before.
  platform::FileStamp catalogueStamp;
  WordFileBase wordFileBase;
  UsedFlagNotes usedFlagNotes;
  DataLockState dataLock;
  friend bool operator==(const StorageState&, const StorageState&) = default;
};
extern StorageState storageState;
