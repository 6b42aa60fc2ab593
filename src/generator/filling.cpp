#include "generator/filling.h"

#include <algorithm>
#include <array>
#include <vector>

#include "generator/avoided_words.h"
#include "generator/generator_hooks.h"
#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "generator/random_draws.h"
#include "generator/single_copies.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/loaded_words.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

namespace {

platform::AlphabetId alphabet() { return generatorState.PuzzleGrid.alphabet; }

int nextWordIndex(int i) { return i >= storageState.loadedWordCount ? 1 : i + 1; }

bool fillsWithoutGap(int free, int length) { return free - length == 0 || free - length >= 3; }

// Whether a pass looks for the word: unused, of the last three lengths up to the limit, leaving
// no gap. Worked out whole and tested once, as most words walked past fail it.
bool soughtMessageWord(const WordEntry& entry, int limit, int free) {
  const int length = static_cast<int>(entry.text.size());
  const int gap = free - length;
  return !entry.used & (static_cast<unsigned>(limit - length) <= 2u) & ((gap == 0) | (gap >= 3));
}

// Takes word i as the next message word; false when the table has no slot left for it.
bool takeMessageWord(int i) {
  if (generatorState.PuzzleGrid.messageWordCount == maxMessageWords) return false;
  generatorState.PuzzleGrid.messageWords[++generatorState.PuzzleGrid.messageWordCount] =
      storageState.WordList[i].text;
  markWordUsed(i, true);
  return true;
}

FileOutcome saveWithWarning(std::int16_t subject) {
  const FileOutcome outcome = installedGeneratorHooks().saveWords(subject);
  if (outcome.fileSkipped) installedGeneratorHooks().warnDataLoss();
  return outcome;
}

// The own subject once more, with only its hidden words marked.
FileOutcome tryOwnSubjectAfresh() {
  freeLoadedWords();
  for (int j = 1; j <= generatorState.candidateCount; ++j) {
    if (generatorState.candidates[j].placed)
      markWordUsed(generatorState.candidates[j].wordIndex, true);
  }
  const FileOutcome saved = saveWithWarning(storageState.loadedSubject);
  chooseMessageWords();
  return saved;
}

// Every other subject of the puzzle's alphabet in catalogue order, ending with the own one: each
// from its file, and when that fails once more with every word free. Gives back how the own
// subject's reload went.
FileOutcome tryOtherSubjects() {
  const std::int16_t home = storageState.loadedSubject;
  std::int16_t subject = home;
  do {
    subject = static_cast<std::int16_t>(subject >= storageState.subjectCount ? 1 : subject + 1);
    if (storageState.SubjectCatalogue[subject].alphabet != alphabet()) continue;
    if (installedGeneratorHooks().loadWords(subject).fileSkipped) continue;
    chooseMessageWords();
    if (generatorState.PuzzleGrid.messageWordCount != 0) break;
    freeLoadedWords();
    saveWithWarning(subject);
    chooseMessageWords();
  } while (generatorState.PuzzleGrid.messageWordCount == 0 && subject != home);
  generatorState.PuzzleGrid.messageSubjectDescription =
      storageState.SubjectCatalogue[storageState.loadedSubject].description;
  return installedGeneratorHooks().loadWords(home);
}

// How many of the loaded words are not used, by length.
struct UnusedLengths {
  std::array<int, decltype(WordEntry::text)::capacity + 1> counts{};
  // Whether a pass with the length limit can take a word: one of the last three lengths up to the
  // limit that leaves no gap.
  bool anyFits(int free, int limit) const {
    for (int length = std::max(limit - 2, 0);
         length <= std::min<int>(limit, static_cast<int>(counts.size()) - 1); ++length) {
      if (counts[static_cast<std::size_t>(length)] != 0 && fillsWithoutGap(free, length))
        return true;
    }
    return false;
  }
};

UnusedLengths countUnusedLengths() {
  UnusedLengths unused;
  for (int i = 1; i <= storageState.loadedWordCount; ++i) {
    if (!storageState.WordList[i].used) ++unused.counts[storageState.WordList[i].text.size()];
  }
  return unused;
}

std::int16_t randomLetter() {
  return randomFiller(alphabet(), drawBelow(fillerLetterCount(alphabet())));
}

// Whether the letter on the cell breaks a hiding rule: a copy of a hidden word, or a word to avoid.
bool breaksRules(int cell) {
  return (generatorState.PuzzleGrid.rules.eachWordOnce && copyThrough(cell)) ||
         avoidedWordThrough(cell);
}

// The letter drawn on the cell breaks a rule with each word found once: one is drawn again until
// it breaks none; false, the cell free again, when no letter can stand there.
bool redrawKeepingEachWordOnce(int cell) {
  std::int16_t& value = generatorState.PuzzleGrid.cells[cell];
  const int count = fillerLetterCount(alphabet());
  // As many as the text code has capitals.
  std::array<bool, 64> fits{};
  for (int letter = 0; letter < count; ++letter) {
    value = randomFiller(alphabet(), letter);
    fits[static_cast<std::size_t>(letter)] = !breaksRules(cell);
  }
  if (std::ranges::none_of(fits, [](bool fit) { return fit; })) {
    value = freeCell;
    return false;
  }
  int letter = 0;
  do {
    letter = drawBelow(count);
  } while (!fits[static_cast<std::size_t>(letter)]);
  value = randomFiller(alphabet(), letter);
  return true;
}

// How many letters a cell draws at most for a word to avoid before the puzzle is made again.
constexpr int maxAvoidingDraws = 26;

// The letter drawn on the cell spells a word to avoid: letters are drawn again, a bounded number
// of times; false, the cell free again, when the last one still spells one.
bool redrawAvoiding(int cell) {
  std::int16_t& value = generatorState.PuzzleGrid.cells[cell];
  for (int draw = 2; draw <= maxAvoidingDraws; ++draw) {
    value = randomLetter();
    if (!avoidedWordThrough(cell)) return true;
  }
  value = freeCell;
  return false;
}

bool redrawn(int cell) {
  return generatorState.PuzzleGrid.rules.eachWordOnce ? redrawKeepingEachWordOnce(cell)
                                                      : redrawAvoiding(cell);
}

// With each word found once or words to avoid, stops at a cell where no letter fits and leaves it
// and the cells after it free.
void fillWithRandomLetters() {
  for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell) {
    if (generatorState.PuzzleGrid.cells[cell] != freeCell) continue;
    generatorState.PuzzleGrid.cells[cell] = randomLetter();
    if (breaksRules(cell) && !redrawn(cell)) break;
  }
  generatorState.PuzzleGrid.messageSubjectDescription = " ";
}

void writeMessage() {
  int k = 0;
  int w = 1;
  for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell) {
    if (generatorState.PuzzleGrid.cells[cell] != freeCell) continue;
    while (k == 0 && generatorState.PuzzleGrid.messageWords[w].empty())
      ++w;  // an empty line of a word file
    const auto& word = generatorState.PuzzleGrid.messageWords[w];
    generatorState.PuzzleGrid.cells[cell] = fillerOf(alphabet(), word[k]);
    if (++k >= static_cast<int>(word.size())) {
      k = 0;
      ++w;
    }
  }
}

// The message written in for the look, and taken off again. Only the cells free before tell
// where it went: a character that is no capital (@, -, a code page 437 letter) has a filler value
// that may be a hidden letter's or a mark's.
bool messageKeepsRules() {
  const HidingRules& rules = generatorState.PuzzleGrid.rules;
  if (!rules.eachWordOnce && puzzleAvoidedWords().empty()) return true;
  std::vector<int> filled;
  filled.reserve(static_cast<std::size_t>(generatorState.PuzzleGrid.freeCellCount));
  for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell) {
    if (generatorState.PuzzleGrid.cells[cell] == freeCell) filled.push_back(cell);
  }
  writeMessage();
  const bool kept = std::ranges::none_of(filled, breaksRules);
  for (const int cell : filled) generatorState.PuzzleGrid.cells[cell] = freeCell;
  return kept;
}

}  // namespace

void chooseMessageWords() {
  int free = generatorState.PuzzleGrid.freeCellCount;
  int limit = std::min<int>(storageState.effectiveMaxWordLength, free);
  int i = drawIndex(storageState.loadedWordCount);
  int passStart = i;
  // A pass that cannot meet a word of the lengths it looks for ends as though it had gone round;
  // the words are counted once a pass has gone round in vain.
  UnusedLengths unused;
  bool counted = false;
  while (free != 0 && limit > 1) {
    if (counted && !unused.anyFits(free, limit)) {
      --limit;
      i = passStart = drawIndex(storageState.loadedWordCount);
      continue;
    }
    const int length = static_cast<int>(storageState.WordList[i].text.size());
    if (soughtMessageWord(storageState.WordList[i], limit, free)) {
      if (!takeMessageWord(i)) break;
      if (counted) --unused.counts[static_cast<std::size_t>(length)];
      free -= length;
      i = passStart = drawIndex(storageState.loadedWordCount);
      limit = std::min<int>(storageState.effectiveMaxWordLength, free);
    }
    i = nextWordIndex(i);
    if (i == passStart) {
      if (!counted) unused = countUnusedLengths();
      counted = true;
      --limit;
      i = passStart = drawIndex(storageState.loadedWordCount);
    }
  }
  // Message words that spell a hidden word again or a word to avoid count as not found.
  if (free != 0 || !messageKeepsRules()) generatorState.PuzzleGrid.messageWordCount = 0;
}

void fillLeftCellsPlainly() {
  for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell) {
    if (generatorState.PuzzleGrid.cells[cell] == freeCell)
      generatorState.PuzzleGrid.cells[cell] = randomLetter();
  }
}

std::optional<FileOutcome> fillFreeCells() {
  std::optional<FileOutcome> last;
  generatorState.PuzzleGrid.messageWordCount = 0;
  for (auto& slot : generatorState.PuzzleGrid.messageWords) slot.clear();
  if (generatorState.PuzzleGrid.freeCellCount != 0 && settings.fillMode == 1) {
    chooseMessageWords();
    generatorState.PuzzleGrid.messageSubjectDescription =
        storageState.SubjectCatalogue[storageState.loadedSubject].description;
    if (generatorState.PuzzleGrid.messageWordCount == 0) {
      last = tryOwnSubjectAfresh();
      generatorState.PuzzleGrid.messageSubjectDescription =
          storageState.SubjectCatalogue[storageState.loadedSubject].description;
    }
    if (generatorState.PuzzleGrid.messageWordCount == 0) last = tryOtherSubjects();
  }
  if (generatorState.PuzzleGrid.messageWordCount == 0) {
    fillWithRandomLetters();
  } else {
    writeMessage();
  }
  return last;
}
