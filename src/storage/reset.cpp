#include "storage/reset.h"

#include "storage/catalogue.h"
#include "storage/data_lock.h"
#include "storage/disk_error.h"
#include "storage/file_operation.h"
#include "storage/puzzle_numbers.h"
#include "storage/word_file.h"

void resetStorageState() {
  SubjectCatalogue = SubjectTable{};
  SubjectCatalogue[0] = {"Leeg", "Leeg", 0};
  subjectCount = 0;
  clearWordList();
  loadedSubject = 0;
  loadedWordCount = 0;
  longestWord = 1;
  effectiveMaxWordLength = 1;
  flagValues = {false, true};
  printerPuzzleNumber = 1;
  screenPuzzleNumber = 1;
  ioError = platform::IoCondition::none;
  fileSkipped = false;
  forgetFileHistory();
  forgetLoadedWords();
  forgetDataLock();
}
