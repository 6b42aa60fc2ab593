#pragma once
// Subjects with their word files on drive C:, a fresh puzzle, the generator's hooks of its tests,
// and a scripted source for the random draws.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "generator/generate.h"
#include "generator/generator_hooks.h"
#include "generator/puzzle.h"
#include "platform/random/random.h"
#include "storage/disk_error.h"
#include "support/screen_test.h"

// Draws taken from a script (ranges recorded), for tests that fix every random choice.
class ScriptedDraws final : public platform::RandomDraws {
 public:
  static std::deque<int> values;
  static std::vector<int> ranges;
  int below(int n) override;
};

// The generator's hooks in its tests: the word files on drive C: as in the program, but no
// progress shown unless a test asks for it, no lock of the data directory, and no word file
// read or written where a test says so.
class TestGeneratorHooks final : public ProgramGeneratorHooks {
 public:
  bool showsProgress = false;
  bool readsWordFiles = true;
  bool writesWordFiles = true;
  void showPlacedWords(int count) override;
  FileOutcome loadWords(std::int16_t subject) override;
  FileOutcome saveWords(std::int16_t subject) override;
  bool holdFiles() override { return true; }
  void releaseFiles() override {}
};

class GeneratorTest : public ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  TestGeneratorHooks hooks;
  ScriptedDraws scripted;

  // Adds a subject to the catalogue and writes its word file; returns its index.
  int addSubject(const std::string& name, const std::vector<std::string>& words,
                 const std::set<int>& usedWords = {});
  // Adds a subject of the alphabet `code` and saves its words, given in UTF-8, as the program
  // stores them; returns its index.
  int addSubjectIn(const std::string& code, const std::string& name,
                   const std::vector<std::string>& utf8Words);
  void load(int subject);
  // The used flags of the subject's word file on disk, as the set of word indices.
  std::set<int> usedInFile(int subject) const;
  // The used flags of WordList, slots 1 to loadedWordCount.
  static std::set<int> usedInMemory();

  // The draws of the generator come from the script from here on.
  void scriptDraws(std::initializer_list<int> values);
  // An empty grid of rows x columns with the target for the settings.
  void useGrid(int rows, int columns);
  // A puzzle of rows x columns from the loaded subject, with the empty-cell share of the
  // settings and the rules in PuzzleGrid.
  static PuzzleRequest requestFor(int rows, int columns);
  void openWaitingWindow();
  // A puzzle of rows x columns from the loaded subject and the seed, made as the program makes
  // it: behind the waiting window, on a grid of that size.
  Generation generateSeeded(std::uint64_t seed, int rows, int columns);
  // The cells of the puzzle that the seed makes when every word of the loaded subject is unused.
  std::vector<std::int16_t> freshPuzzleCells(std::uint64_t seed, int rows, int columns);
};

// The words of bench/words500.txt.
std::vector<std::string> fiveHundredWords();
// The words of a sample subject's word file in examples/, such as "ANIMALS".
std::vector<std::string> sampleWords(const std::string& subject);
