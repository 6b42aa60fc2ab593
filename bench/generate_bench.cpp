// Puzzle generation on the 500 words of words500.txt: the driver in memory, the driver with the
// durable saves that a real puzzle makes, the grid work alone, and the search for message words
// across 200 subjects with their word files read and written; and beside a plain generation, what
// each word found once and the list of words to avoid cost, and what a puzzle in German, Russian or
// Greek costs (from words-de.txt, words-ru.txt and words-el.txt, or words500 in German letters),
// and what reading the word file of such a subject costs.
// Only the avoiding cases avoid words.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "generator/filling.h"
#include "generator/generate.h"
#include "generator/generator_hooks.h"
#include "generator/generator_state.h"
#include "generator/placement.h"
#include "generator/puzzle.h"
#include "generator/reset.h"
#include "platform/random/random.h"
#include "platform/startup/reset.h"
#include "platform/text/alphabets.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/file_operation.h"
#include "storage/puzzle_numbers.h"
#include "storage/reset.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

// Every allocation of the benchmark binary is counted, so that the cases can show how many a
// generation makes.
std::atomic<long> allocationCount{0};

// Out of line, so that the compiler does not pair malloc and free across them in its checks.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocationCount;
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) std::abort();
  return memory;
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

namespace fs = std::filesystem;

// Allocations a run of the loop made, per iteration.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : state_(state), start_(allocationCount) {}
  ~AllocationCounter() {
    state_.counters["allocations"] = benchmark::Counter(
        static_cast<double>(allocationCount - start_), benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  long start_;
};

// The lines of a file under bench/ (or, with "../", beside it), blank ones left out.
std::vector<std::string> benchLines(const std::string& file) {
  std::ifstream in(std::string(BENCH_DATA_DIR) + "/" + file);
  if (!in) {
    std::cerr << "cannot read " << file << '\n';
    std::abort();
  }
  std::vector<std::string> words;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) words.push_back(line);
  }
  return words;
}

std::vector<std::string> benchWords() { return benchLines("words500.txt"); }

// The generator on the words in memory alone: it shows nothing, takes no lock, and reads and
// writes no file unless a case connects the word files.
class BenchHooks final : public GeneratorHooks {
 public:
  bool wordFilesConnected = false;
  void showPlacedWords(int) override {}
  FileOutcome loadWords(std::int16_t subject) override {
    return wordFilesConnected ? loadWordFile(subject) : FileOutcome{};
  }
  FileOutcome saveWords(std::int16_t subject) override {
    return wordFilesConnected ? saveWordFile(subject) : FileOutcome{};
  }
  void warnDataLoss() override {}
  bool holdFiles() override { return true; }
  void releaseFiles() override {}
};

// Every subsystem as at start-up, with drive C: in a fresh temporary directory. No terminal and
// no window: the generator works in memory, unless a case connects the word files itself.
class BenchData {
 public:
  BenchHooks hooks;

  BenchData() {
    platform::resetPlatformState();
    platform::seedRandom(7);
    resetSettingsState();
    resetStorageState();
    resetGeneratorState();
    installGeneratorHooks(hooks);
    std::string pattern = (fs::temp_directory_path() / "mazelograf-bench-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    setenv("MAZELOGRAF_DRIVE_C", directory_.c_str(), 1);
  }
  ~BenchData() {
    installProgramGeneratorHooks();
    std::error_code ignored;
    fs::remove_all(directory_, ignored);
    unsetenv("MAZELOGRAF_DRIVE_C");
  }

  int addSubject(const std::string& name, const std::vector<std::string>& words) {
    const int subject = ++storageState.subjectCount;
    storageState.SubjectCatalogue[subject] = {name, "Words of " + name,
                                              static_cast<std::int16_t>(words.size())};
    std::ofstream out(directory_ / (name + ".RBK"), std::ios::binary);
    for (const auto& word : words) out << word << "\r\n0\r\n";
    return subject;
  }

 private:
  fs::path directory_;
};

// A puzzle of rows x columns from the loaded subject, with the standard empty-cell share.
PuzzleRequest requestOfLoaded(std::int16_t rows, std::int16_t columns, HidingRules rules) {
  return {rows, columns, settings.emptyCellPercentage, rules, storageState.loadedSubject};
}

// The grid's size and empty-cell target for the steps of a generation run one by one.
void sizeTheGrid(std::int16_t rows, std::int16_t columns) {
  generatorState.PuzzleGrid.cellCount = static_cast<std::int16_t>(rows * columns);
  generatorState.PuzzleGrid.emptyCellTarget =
      emptyCellTargetFor(rows * columns, settings.emptyCellPercentage);
}

// The driver with its word files unconnected: every step of a generation but the saves.
void generationInMemory(benchmark::State& state, std::int16_t rows, std::int16_t columns) {
  BenchData data;
  loadWordFile(static_cast<std::int16_t>(data.addSubject("WORDS", benchWords())));
  const PuzzleRequest request = requestOfLoaded(rows, columns, {});
  {
    AllocationCounter allocations(state);
    for (auto _ : state) {
      benchmark::DoNotOptimize(generatePuzzle(request));
    }
  }
  state.counters["hidden"] = generatorState.PuzzleGrid.hiddenWordCount;
}

// What a puzzle costs in the program: the driver with the word files connected, so that the used
// marks are saved (each save a temporary file flushed to disk and renamed), then the puzzle
// numbers written to their file the same way. The data directory is under TMPDIR, so that
// TMPDIR picks the disk that is measured.
void generationWithSaves(benchmark::State& state, std::int16_t rows, std::int16_t columns) {
  BenchData data;
  data.hooks.wordFilesConnected = true;
  loadWordFile(static_cast<std::int16_t>(data.addSubject("WORDS", benchWords())));
  const PuzzleRequest request = requestOfLoaded(rows, columns, {});
  {
    AllocationCounter allocations(state);
    for (auto _ : state) {
      benchmark::DoNotOptimize(generatePuzzle(request));
      advancePuzzleNumber(storageState.printerPuzzleNumber);
      benchmark::DoNotOptimize(saveDataFile(puzzleNumberFile, puzzleNumberLines()));
    }
  }
  state.counters["hidden"] = generatorState.PuzzleGrid.hiddenWordCount;
}

// The candidates of the puzzle just made, sorted as placement takes them, as one line of words
// separated by commas.
void writeCandidates(std::ostream& out) {
  for (int j = 1; j <= generatorState.candidateCount; ++j)
    out << (j > 1 ? "," : "") << generatorState.candidates[j].text.view();
  out << '\n';
}

// Choice, placement and the message words from the own list; the used flags of the words left
// out are released in memory only. With MAZELOGRAF_BENCH_CANDIDATES naming a file, the candidate
// lists of the first puzzles go there, for the peer of bench/compare-peer.sh to get the same words.
void gridWork(benchmark::State& state, std::int16_t rows, std::int16_t columns) {
  BenchData data;
  loadWordFile(static_cast<std::int16_t>(data.addSubject("WORDS", benchWords())));
  long hidden = 0, free = 0, runs = 0;
  const char* listsFile = std::getenv("MAZELOGRAF_BENCH_CANDIDATES");
  std::ofstream lists;
  if (listsFile != nullptr) lists.open(listsFile);
  constexpr long listsKept = 200;
  AllocationCounter allocations(state);
  for (auto _ : state) {
    sizeTheGrid(rows, columns);
    generatorState.PuzzleGrid.rows = rows;
    generatorState.PuzzleGrid.columns = columns;
    checkEnoughLetters();
    chooseCandidates();
    sortCandidates();
    if (lists.is_open() && runs < listsKept) writeCandidates(lists);
    placeCandidates();
    for (int j = 1; j <= generatorState.candidateCount; ++j) {
      if (!generatorState.candidates[j].placed)
        storageState.WordList[generatorState.candidates[j].wordIndex].used = false;
    }
    generatorState.PuzzleGrid.messageWordCount = 0;
    chooseMessageWords();
    sortHiddenWords();
    hidden += generatorState.PuzzleGrid.hiddenWordCount;
    free += generatorState.PuzzleGrid.freeCellCount;
    ++runs;
  }
  state.counters["hidden"] = static_cast<double>(hidden) / static_cast<double>(runs);
  state.counters["freeCells"] = static_cast<double>(free) / static_cast<double>(runs);
}

// 200 subjects of two-letter words can never fill seven cells: every word file is read, cleared
// and written before the grid gets random letters.
void fallbackAcrossSubjects(benchmark::State& state) {
  BenchData data;
  data.hooks.wordFilesConnected = true;
  const std::vector<std::string> words = {"AB", "CD", "EF", "GH", "IJ", "KL", "MN", "OP"};
  for (int s = 1; s <= 200; ++s) data.addSubject("S" + std::to_string(s), words);
  loadWordFile(1);
  for (auto _ : state) {
    state.PauseTiming();
    generatorState.PuzzleGrid.rows = 5;
    generatorState.PuzzleGrid.columns = 6;
    sizeTheGrid(5, 6);
    emptyGrid();
    for (int cell = 8; cell <= 30; ++cell) generatorState.PuzzleGrid.cells[cell] = 'X';
    generatorState.PuzzleGrid.freeCellCount = 7;
    generatorState.candidateCount = 0;
    state.ResumeTiming();
    fillFreeCells();
  }
}

std::vector<std::string> sampleWords(const std::string& subject) {
  std::ifstream in(std::string(BENCH_DATA_DIR) + "/../examples/" + subject + ".RBK",
                   std::ios::binary);
  std::vector<std::string> words;
  for (std::string word, flag; std::getline(in, word) && std::getline(in, flag);) {
    if (!word.empty() && word.back() == '\r') word.pop_back();
    words.push_back(word);
  }
  return words;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The middle half of the values: from the first quartile to the third.
double spread(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() * 3 / 4] - values[values.size() / 4];
}

// One whole generation from every word unused, seeded, under the rules, in microseconds.
double timedGeneration(std::uint64_t seed, std::int16_t rows, std::int16_t columns,
                       const HidingRules& rules) {
  for (int j = 1; j <= storageState.loadedWordCount; ++j) storageState.WordList[j].used = false;
  platform::seedRandom(seed);
  const PuzzleRequest request = requestOfLoaded(rows, columns, rules);
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(generatePuzzle(request));
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(end - start).count();
}

// Two sides timed in every round on the round's seed, in turn which goes first; the counters are
// the medians of each side per puzzle and of the paired difference (the second side less the
// first), with the spread of the middle half of the rounds.
template <typename First, typename Second>
void pairedRounds(benchmark::State& state, const std::string& firstName, First first,
                  const std::string& secondName, Second second) {
  std::vector<double> firsts, seconds, difference;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    ++seed;
    double a = 0, b = 0;
    if (seed % 2) {
      a = first(seed);
      b = second(seed);
    } else {
      b = second(seed);
      a = first(seed);
    }
    firsts.push_back(a);
    seconds.push_back(b);
    difference.push_back(b - a);
  }
  state.counters[firstName + "_us"] = median(firsts);
  state.counters[firstName + "_spread_us"] = spread(firsts);
  state.counters[secondName + "_us"] = median(seconds);
  state.counters[secondName + "_spread_us"] = spread(seconds);
  state.counters["extra_us"] = median(difference);
  state.counters["extra_spread_us"] = spread(difference);
}

// What a hiding rule costs: every round makes the puzzle of one seed twice, as today and with the
// rule (the rule's side named `side`).
void ruleCost(benchmark::State& state, const char* subject, std::int16_t rows, std::int16_t columns,
              const HidingRules& rules, const std::string& side, const char* label) {
  BenchData data;
  const std::string name(subject);
  loadWordFile(static_cast<std::int16_t>(
      data.addSubject(name, name == "WORDS" ? benchWords() : sampleWords(name))));
  pairedRounds(
      state, "today", [&](std::uint64_t seed) { return timedGeneration(seed, rows, columns, {}); },
      side, [&](std::uint64_t seed) { return timedGeneration(seed, rows, columns, rules); });
  state.SetLabel(label);
}

void eachWordOnceCost(benchmark::State& state, const char* subject, std::int16_t rows,
                      std::int16_t columns) {
  HidingRules rules;
  rules.eachWordOnce = true;
  ruleCost(state, subject, rows, columns, rules, "once",
           "each round: one seed made as today and with each word found once, taking turns first");
}

// The program's own list of words to avoid.
std::vector<std::string> avoidedWords() { return benchLines("../data/avoided-words.txt"); }

void avoidingCost(benchmark::State& state, const char* subject, std::int16_t rows,
                  std::int16_t columns) {
  HidingRules rules;
  rules.avoided = AvoidedWords(avoidedWords());
  ruleCost(state, subject, rows, columns, rules, "avoid",
           "each round: one seed made with nothing to avoid and with the program's own list of "
           "words to avoid, taking turns first");
}

// A subject of the alphabet with the words given in UTF-8, saved as the program stores them.
std::int16_t addSubjectIn(BenchData& data, platform::AlphabetId alphabet, const std::string& name,
                          const std::vector<std::string>& utf8Words) {
  const auto subject = static_cast<std::int16_t>(data.addSubject(name, {}));
  storageState.SubjectCatalogue[subject].alphabet = alphabet;
  loadWordFile(subject);
  int count = 0;
  for (const std::string& word : utf8Words) {
    const std::optional<std::string> text = platform::utf8ToText(alphabet, word);
    if (!text) {
      std::cerr << word << " is not of " << platform::alphabetOf(alphabet).code << '\n';
      std::abort();
    }
    storageState.WordList[++count].text = *text;
  }
  storageState.SubjectCatalogue[subject].wordCount = static_cast<std::int16_t>(count);
  saveWordFile(subject);
  return subject;
}

// What a puzzle of another alphabet costs against latin: every round makes the puzzle of one seed
// from the latin words500 and from the alphabet's list of UTF-8 words under bench/, both with each
// word found once or both without.
void alphabetCost(benchmark::State& state, const char* code, const char* wordsFile,
                  std::int16_t rows, std::int16_t columns, bool eachWordOnce) {
  HidingRules rules;
  rules.eachWordOnce = eachWordOnce;
  BenchData data;
  const platform::AlphabetId alphabet = *platform::alphabetCoded(code);
  const auto latin = static_cast<std::int16_t>(data.addSubject("WORDS", benchWords()));
  const std::int16_t other = addSubjectIn(data, alphabet, "OTHER", benchLines(wordsFile));
  const auto madeFrom = [&](std::int16_t subject) {
    return [&, subject](std::uint64_t seed) {
      loadWordFile(subject);
      return timedGeneration(seed, rows, columns, rules);
    };
  };
  pairedRounds(state, "latin", madeFrom(latin), code, madeFrom(other));
  state.SetLabel(std::string("each round: one seed made from words500 in latin and from ") +
                 wordsFile + " in " + code + (eachWordOnce ? ", each word found once" : "") +
                 ", taking turns first");
}

// A word file read from disk (the page cache, after the first round) into the word list, in
// microseconds: what its lines, and for another alphabet their UTF-8, cost to take in.
double timedWordFileRead(std::int16_t subject) {
  storageState.wordFileBase = {};  // read again, not taken as still loaded
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(loadWordFile(subject));
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(end - start).count();
}

// What reading the word file of a subject of another alphabet costs against latin: every round
// reads the file of the latin words500 and that of the alphabet's words.
void alphabetWordFileCost(benchmark::State& state, const char* code, const char* wordsFile) {
  BenchData data;
  const platform::AlphabetId alphabet = *platform::alphabetCoded(code);
  const auto latin = static_cast<std::int16_t>(data.addSubject("WORDS", benchWords()));
  const std::int16_t other = addSubjectIn(data, alphabet, "OTHER", benchLines(wordsFile));
  pairedRounds(
      state, "latin", [&](std::uint64_t) { return timedWordFileRead(latin); }, code,
      [&](std::uint64_t) { return timedWordFileRead(other); });
  state.SetLabel(std::string("each round: the word file of words500 in latin and of ") + wordsFile +
                 " in " + code + " read, taking turns first");
}

}  // namespace

// Each case named in full, as the scripts in bench/ select them by name.
BENCHMARK_CAPTURE(eachWordOnceCost, ANIMALS, "ANIMALS", 12, 12)
    ->Name("unique/ANIMALS/12x12")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(eachWordOnceCost, words500, "WORDS", 55, 36)
    ->Name("unique/words500/55x36")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(avoidingCost, ANIMALS, "ANIMALS", 12, 12)
    ->Name("avoid/ANIMALS/12x12")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(avoidingCost, words500, "WORDS", 55, 36)
    ->Name("avoid/words500/55x36")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(alphabetCost, de, "de", "words-de.txt", 25, 25, false)
    ->Name("alphabet/de/25x25")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(alphabetCost, ru, "ru", "words-ru.txt", 25, 25, false)
    ->Name("alphabet/ru/25x25")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(alphabetCost, el, "el", "words-el.txt", 25, 25, false)
    ->Name("alphabet/el/25x25")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
// The same words in both: all that differs is the alphabet, its cells and its filler letters.
BENCHMARK_CAPTURE(alphabetCost, de_words500, "de", "words500.txt", 55, 36, false)
    ->Name("alphabet/de-words500/55x36")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(alphabetCost, de_words500_unique, "de", "words500.txt", 55, 36, true)
    ->Name("alphabet/de-words500/55x36/unique")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(alphabetCost, ru_unique, "ru", "words-ru.txt", 25, 25, true)
    ->Name("alphabet/ru/25x25/unique")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(alphabetWordFileCost, de_words500, "de", "words500.txt")
    ->Name("word-file-read/de-words500")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(alphabetWordFileCost, ru, "ru", "words-ru.txt")
    ->Name("word-file-read/ru")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(generationInMemory, 10x10, 10, 10)
    ->Name("generate-in-memory/10x10")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(generationInMemory, 55x36, 55, 36)
    ->Name("generate-in-memory/55x36")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(generationWithSaves, 10x10, 10, 10)
    ->Name("generate-with-saves/10x10")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(generationWithSaves, 55x36, 55, 36)
    ->Name("generate-with-saves/55x36")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(gridWork, 10x10, 10, 10)->Name("grid/10x10")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(gridWork, 20x20, 20, 20)->Name("grid/20x20")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(gridWork, 35x35, 35, 35)->Name("grid/35x35")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(gridWork, 55x36, 55, 36)->Name("grid/55x36")->Unit(benchmark::kMicrosecond);
BENCHMARK(fallbackAcrossSubjects)->Name("fill/fallback200subjects")->Unit(benchmark::kMillisecond);
