/*
 * Gives a print test its own copies of the example subjects, then clears the storage and generator
 * state, connects the layers and loads the catalogue. The copying comes first so that the
 * catalogue is loaded with the files in place.
 */
#include "sample_subjects.h"

#include <filesystem>

#include "generator/reset.h"
#include "shell/wiring.h"
#include "storage/catalogue.h"
#include "storage/puzzle_numbers.h"
#include "storage/reset.h"
#include "storage/storage_state.h"

namespace fs = std::filesystem;

void SampleSubjectsTest::SetUp() {
  ScreenTest::SetUp();
  const fs::path examples = fs::path(MAZELOGRAF_SOURCE_DIR) / "examples";
  // The subjects only: each test starts without a puzzle-number file.
  for (const auto& entry : fs::directory_iterator(examples)) {
    if (entry.path().filename() == "PUZZELNR.QZ") continue;
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), dataFile(entry.path().filename().string()));
  }
  resetStorageState();
  resetGeneratorState();
  connectLayers();
  loadCatalogue();
  // Set after the reset, so these are the numbers the tests start from.
  storageState.printerPuzzleNumber = 1;
  storageState.screenPuzzleNumber = 5;
}
