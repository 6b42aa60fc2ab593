#pragma once
// The fixture of the storage tests: the globals of the catalogue, the word list, the puzzle
// numbers and the disk error state at their start values, over the screen fixture.

#include <string>

#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/puzzle_numbers.h"
#include "storage/reset.h"
#include "storage/word_file.h"
#include "support/screen_test.h"

class StorageTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    resetStorageState();
  }

  bool screenShows(const std::string& text) const {
    return fake.screenText().find(text) != std::string::npos;
  }
  void addSubject(const char* name, const char* description, std::int16_t wordCount) {
    ++subjectCount;
    SubjectCatalogue[subjectCount] = {name, description, wordCount};
    SubjectCatalogue[0].wordCount = subjectCount;
  }
};
