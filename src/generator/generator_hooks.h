#pragma once
// What a generation needs from the layers above the generator: a place to show its progress, the
// subjects' word files, and a way to warn that a save was given up. The program connects them at
// start-up; until then each does nothing, so that a test or a benchmark makes puzzles from the
// words in memory alone.

#include <cstdint>

#include "storage/disk_error.h"

struct GeneratorHooks {
  // The count of words placed so far: 0 as placement starts, then again after each word placed.
  void (*showPlacedWords)(int count) = [](int) {};
  // Reads the subject's word file into WordList, or gives it up.
  FileOutcome (*loadWords)(std::int16_t subject) = [](std::int16_t) { return FileOutcome{}; };
  // Writes WordList back to the subject's word file, or gives it up.
  FileOutcome (*saveWords)(std::int16_t subject) = [](std::int16_t) { return FileOutcome{}; };
  // Tells the user that a given-up save lost data, and waits.
  void (*warnDataLoss)() = [] {};
  // Around a generation, from its first read of a word file to its last save of used flags, so
  // that runs sharing the files never draw the same fresh words; false when the user gave up
  // waiting for another run.
  bool (*holdFiles)() = [] { return true; };
  void (*releaseFiles)() = [] {};
};
extern GeneratorHooks generatorHooks;
