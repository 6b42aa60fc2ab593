/*
 * Prepares the state the generator tests run on: catalogue subjects with word files on disk, a
 * grid of a chosen size, and draws that are either seeded or read from a script. A test adds
 * subjects, loads one into WordList, sets the grid size and then places words or generates a
 * puzzle through the shared storageState and generatorState. SetUp resets both states and installs
 * the test hooks; TearDown puts the program's hooks and seeded draws back. The script and its
 * recorded ranges are static, so they outlive one test and are cleared for the next.
 */
#include "generator_fixture.h"

#include <filesystem>
#include <fstream>

#include "generator/generate.h"
#include "generator/generator_hooks.h"
#include "generator/generator_state.h"
#include "generator/reset.h"
#include "platform/random/random.h"
#include "platform/text/alphabets.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/reset.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

std::deque<int> ScriptedDraws::values;
std::vector<int> ScriptedDraws::ranges;

int ScriptedDraws::below(int n) {
  // The range is recorded before any check, so a draw beyond the script still shows in ranges.
  // Such a draw fails the test but gets 0, in range for every positive n, so the code under test
  // can run on.
  ranges.push_back(n);
  if (values.empty()) {
    ADD_FAILURE() << "a draw from 0 to " << n - 1 << " beyond the script";
    return 0;
  }
  const int value = values.front();
  values.pop_front();
  EXPECT_TRUE(value >= 0 && value < n) << "scripted " << value << " for a draw below " << n;
  return value;
}

void GeneratorTest::SetUp() {
  ScreenTest::SetUp();
  resetStorageState();
  resetGeneratorState();
  ScriptedDraws::values.clear();
  ScriptedDraws::ranges.clear();
  installGeneratorHooks(hooks);
}

void GeneratorTest::TearDown() {
  // hooks and scripted are members of this fixture, so the program's own hooks and draws go back
  // in before it is destroyed.
  installProgramGeneratorHooks();
  platform::installSeededDraws();
  ScreenTest::TearDown();
}

void TestGeneratorHooks::showPlacedWords(int count) {
  if (showsProgress) ProgramGeneratorHooks::showPlacedWords(count);
}

FileOutcome TestGeneratorHooks::loadWords(std::int16_t subject) {
  return readsWordFiles ? ProgramGeneratorHooks::loadWords(subject) : FileOutcome{};
}

FileOutcome TestGeneratorHooks::saveWords(std::int16_t subject) {
  return writesWordFiles ? ProgramGeneratorHooks::saveWords(subject) : FileOutcome{};
}

int GeneratorTest::addSubject(const std::string& name, const std::vector<std::string>& words,
                              const std::set<int>& usedWords) {
  // Subjects are numbered from 1, so the raised count is also the new index.
  const int subject = ++storageState.subjectCount;
  storageState.SubjectCatalogue[subject].name = name;
  storageState.SubjectCatalogue[subject].description = "Words of " + name;
  storageState.SubjectCatalogue[subject].wordCount = static_cast<std::int16_t>(words.size());
  std::string content;
  for (std::size_t j = 0; j < words.size(); ++j) {
    // Each word takes two lines, its text and its used flag. usedWords counts from 1 and j from 0:
    // CAT and DOG with {2} give CAT, 0, DOG, 1.
    content += words[j] + "\r\n" + (usedWords.count(static_cast<int>(j) + 1) ? "1" : "0") + "\r\n";
  }
  writeDataFile(name + ".RBK", content);
  return subject;
}

int GeneratorTest::addSubjectIn(const std::string& code, const std::string& name,
                                const std::vector<std::string>& utf8Words) {
  const int subject = addSubject(name, {});
  const platform::AlphabetId alphabet = platform::alphabetCoded(code).value();
  storageState.SubjectCatalogue[subject].alphabet = alphabet;
  // Loading the still empty file makes this the loaded subject; WordList is then filled directly,
  // and wordCount is set before the save.
  load(subject);
  int count = 0;
  for (const std::string& word : utf8Words) {
    const std::optional<std::string> text = platform::utf8ToText(alphabet, word);
    EXPECT_TRUE(text) << word << " is not of " << code;
    // A word that cannot be converted fails the test but keeps its slot as an empty text, so later
    // words keep their index.
    storageState.WordList[++count].text = text.value_or("");
  }
  storageState.SubjectCatalogue[subject].wordCount = static_cast<std::int16_t>(count);
  EXPECT_FALSE(saveWordFile(static_cast<std::int16_t>(subject)).fileSkipped);
  return subject;
}

void GeneratorTest::load(int subject) {
  // ASSERT returns from this function only, so the caller runs on after a failed load.
  ASSERT_FALSE(loadWordFile(static_cast<std::int16_t>(subject)).fileSkipped);
  ASSERT_EQ(storageState.loadedSubject, subject);
}

std::set<int> GeneratorTest::usedInFile(int subject) const {
  std::ifstream in(dataFile(storageState.SubjectCatalogue[subject].name.str() + ".RBK"),
                   std::ios::binary);
  std::set<int> used;
  std::string word, flag;
  for (int j = 1; std::getline(in, word) && std::getline(in, flag); ++j) {
    // Read in binary, the flag still ends in a carriage return, so only its first character is
    // compared.
    if (flag.rfind('1', 0) == 0) used.insert(j);
  }
  return used;
}

std::set<int> GeneratorTest::usedInMemory() {
  std::set<int> used;
  for (int j = 1; j <= storageState.loadedWordCount; ++j) {
    if (storageState.WordList[j].used) used.insert(j);
  }
  return used;
}

void GeneratorTest::scriptDraws(std::initializer_list<int> values) {
  ScriptedDraws::values.assign(values);
  ScriptedDraws::ranges.clear();
  platform::installRandomDraws(scripted);
}

void GeneratorTest::useGrid(int rows, int columns) {
  // Only the sizes and the target are set here; tests that place words directly call emptyGrid
  // afterwards.
  generatorState.PuzzleGrid.rows = static_cast<std::int16_t>(rows);
  generatorState.PuzzleGrid.columns = static_cast<std::int16_t>(columns);
  generatorState.PuzzleGrid.cellCount = static_cast<std::int16_t>(rows * columns);
  generatorState.PuzzleGrid.emptyCellTarget =
      emptyCellTargetFor(rows * columns, settings.emptyCellPercentage);
}

PuzzleRequest GeneratorTest::requestFor(int rows, int columns) {
  return {static_cast<std::int16_t>(rows), static_cast<std::int16_t>(columns),
          settings.emptyCellPercentage, generatorState.PuzzleGrid.rules,
          storageState.loadedSubject};
}

void GeneratorTest::openWaitingWindow() {
  openWindow({19, 12, 69, 20, 2, "MAZELOGRAF SCREEN PUZZLE.", "Just a moment please."});
}

Generation GeneratorTest::generateSeeded(std::uint64_t seed, int rows, int columns) {
  platform::seedRandom(seed);
  openWaitingWindow();
  useGrid(rows, columns);
  const Generation generation = generatePuzzle(requestFor(rows, columns));
  closeWindow();
  return generation;
}

std::vector<std::int16_t> GeneratorTest::freshPuzzleCells(std::uint64_t seed, int rows,
                                                          int columns) {
  for (int j = 1; j <= storageState.loadedWordCount; ++j) storageState.WordList[j].used = false;
  const Generation generation = generateSeeded(seed, rows, columns);
  EXPECT_TRUE(generation.made && !generation.fileSkipped);
  const auto& cells = generatorState.PuzzleGrid.cells;
  // Cells are numbered from 1. Slot 0 is copied too, so the result keeps the grid's indices: 4 x 5
  // gives 21 entries.
  return {cells.begin(), cells.begin() + rows * columns + 1};
}

std::vector<std::string> fiveHundredWords() {
  // By the source directory: __FILE__ is relative to the build when ccache rewrites paths.
  const auto path = std::filesystem::path(MAZELOGRAF_SOURCE_DIR) / "bench/words500.txt";
  std::ifstream in(path);
  if (!in) ADD_FAILURE() << "cannot read " << path;
  std::vector<std::string> words;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) words.push_back(line);
  }
  return words;
}

std::vector<std::string> sampleWords(const std::string& subject) {
  const auto path = std::filesystem::path(MAZELOGRAF_SOURCE_DIR) / "examples" / (subject + ".RBK");
  std::ifstream in(path, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot read " << path;
  std::vector<std::string> words;
  for (std::string word, flag; std::getline(in, word) && std::getline(in, flag);) {
    // The carriage return goes, but an empty word stays in the list, unlike an empty line in
    // fiveHundredWords.
    if (!word.empty() && word.back() == '\r') word.pop_back();
    words.push_back(word);
  }
  return words;
}
