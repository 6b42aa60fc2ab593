#pragma once
// The fixture of the storage tests: a fresh storage state over the screen fixture.

#include <string>

#include "fakes/fake_files.h"
#include "platform/files/data_files.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/puzzle_numbers.h"
#include "storage/reset.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "support/screen_test.h"

class StorageTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    resetStorageState();
  }

  // Runs a file operation as run() does and keeps what it gave back in `outcome`.
  template <class Operation>
  bool runFileOperation(Operation operation) {
    return run([&] { outcome = operation(); });
  }

  bool screenShows(const std::string& text) const {
    return fake.screenText().find(text) != std::string::npos;
  }
  void addSubject(const char* name, const char* description, std::int16_t wordCount) {
    ++storageState.subjectCount;
    storageState.SubjectCatalogue[storageState.subjectCount] = {name, description, wordCount};
    storageState.SubjectCatalogue[0].wordCount = storageState.subjectCount;
  }

  FileOutcome outcome;
};

// The storage fixture over the fake files, which fail or hold the lock on demand.
class FakeFilesTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    platform::installFiles(files);
  }
  void TearDown() override {
    platform::installHostFiles();
    StorageTest::TearDown();
  }

  platform::FakeFiles files;
};
