#pragma once
// The catalogue and the puzzle numbers written as they are in memory, through the data-file save
// the program uses for its settings: without the lock and the re-read of a change under it. For
// tests that set up files, and that test what a save over a damaged or failing file does.

#include "platform/files/data_files.h"
#include "storage/catalogue.h"
#include "storage/file_operation.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"

// Replaces the catalogue file with SubjectCatalogue; the run then holds the file as written.
inline FileOutcome saveCatalogue() {
  const FileOutcome outcome = saveDataFile(catalogueFile(), catalogueLines());
  if (!outcome.fileSkipped) {
    storageState.SubjectCatalogue[0].wordCount = storageState.subjectCount;
    storageState.catalogueStamp =
        platform::installedFiles().fileStamp(dataFileName(catalogueFile()));
  }
  return outcome;
}

inline FileOutcome savePuzzleNumbers() {
  return saveDataFile(puzzleNumberFile, puzzleNumberLines());
}
