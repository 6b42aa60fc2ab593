#pragma once
// What a generation needs from the layers below it: a place to show its progress, the subjects'
// word files, a way to warn that a save was given up, and the data directory's lock. The
// program's own answers are installed by default; a test or a benchmark that makes puzzles from
// the words in memory alone installs answers of its own.

#include <cstdint>

#include "storage/word_file.h"

class GeneratorHooks {
 public:
  virtual ~GeneratorHooks() = default;
  // The count of words placed so far: 0 as placement starts, then again after each word placed.
  virtual void showPlacedWords(int count) = 0;
  // Reads the subject's word file into WordList, or gives it up.
  virtual FileOutcome loadWords(std::int16_t subject) = 0;
  // Writes WordList back to the subject's word file, or gives it up.
  virtual FileOutcome saveWords(std::int16_t subject) = 0;
  // Tells the user that a given-up save lost data, and waits.
  virtual void warnDataLoss() = 0;
  // Around a generation, from its first read of a word file to its last save of used flags, so
  // that runs sharing the files never draw the same fresh words; false when the user gave up
  // waiting for another run.
  virtual bool holdFiles() = 0;
  virtual void releaseFiles() = 0;
};

// The program's own: the progress line of the waiting window, the word files on the data
// drive, the data-loss warning window and the data directory's lock.
class ProgramGeneratorHooks : public GeneratorHooks {
 public:
  void showPlacedWords(int count) override;
  FileOutcome loadWords(std::int16_t subject) override;
  FileOutcome saveWords(std::int16_t subject) override;
  void warnDataLoss() override;
  bool holdFiles() override;
  void releaseFiles() override;
};

void installGeneratorHooks(GeneratorHooks& hooks);
void installProgramGeneratorHooks();
GeneratorHooks& installedGeneratorHooks();
