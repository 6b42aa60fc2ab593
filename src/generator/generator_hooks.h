#pragma once
// What a generation needs from the layers below it: a place to show its progress, the subjects'
// word files, a way to warn that a save was given up, and the data directory's lock. Each is the
// program's own by default; a test or a benchmark that makes puzzles from the words in memory
// alone puts in answers of its own.

#include <cstdint>

#include "screen/progress.h"
#include "storage/data_lock.h"
#include "storage/disk_error.h"
#include "storage/word_file.h"

struct GeneratorHooks {
  // The count of words placed so far: 0 as placement starts, then again after each word placed.
  void (*showPlacedWords)(int count) = ::showPlacedWords;
  // Reads the subject's word file into WordList, or gives it up.
  FileOutcome (*loadWords)(std::int16_t subject) = loadWordFile;
  // Writes WordList back to the subject's word file, or gives it up.
  FileOutcome (*saveWords)(std::int16_t subject) = saveWordFile;
  // Tells the user that a given-up save lost data, and waits.
  void (*warnDataLoss)() = showDataLossWarning;
  // Around a generation, from its first read of a word file to its last save of used flags, so
  // that runs sharing the files never draw the same fresh words; false when the user gave up
  // waiting for another run.
  bool (*holdFiles)() = holdDataLock;
  void (*releaseFiles)() = releaseDataLock;
};
extern GeneratorHooks generatorHooks;
