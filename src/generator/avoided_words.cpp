/*
 * Tells whether an unwanted word can be read through one cell of the puzzle grid. The constructor
 * turns a word list into readings sorted by the letter on the cell and one neighbour, and firstAt_
 * marks where the readings of a pair begin. avoidedWordThrough takes the list of the puzzle's
 * alphabet, looks up the pairs standing around the cell, compares the whole spelling with the grid
 * and passes over a match within one hidden word. Grid, rules and hidden words come from the
 * shared generatorState, which is only read here.
 */
#include "generator/avoided_words.h"

#include <algorithm>
#include <set>

#include "generator/directions.h"
#include "generator/generator_state.h"
#include "generator/puzzle.h"

// Both letters must be capitals of the alphabet, or the number falls outside the pair's own place.
// With 26 letters from A, the pair B, C gives 1 * 26 + 2 = 28, and 676 + 28 = 704 when B is the
// last letter.
int AvoidedWords::pairIndex(char capital, char neighbour, bool last) const {
  const auto index = [this](char c) { return static_cast<unsigned char>(c) - firstCapital_; };
  return (last ? letterCount_ * letterCount_ : 0) + index(capital) * letterCount_ +
         index(neighbour);
}

AvoidedWords::AvoidedWords(std::vector<std::string> words, platform::AlphabetId alphabet)
    : alphabet_(alphabet),
      firstCapital_(platform::capitalByte(alphabet, 0)),
      letterCount_(platform::letterCount(alphabet)),
      words_(std::move(words)) {
  // A single letter has no neighbour to be looked up by.
  std::erase_if(words_, [](const std::string& word) {
    return word.size() < 2 || word.size() > static_cast<std::size_t>(longestWord);
  });
  // The set keeps a palindrome, a repeated word or a word listed along with its reversal from
  // being stored twice.
  std::set<std::string> spellings;
  for (const std::string& word : words_) {
    spellings.insert(word);
    spellings.insert(std::string(word.rbegin(), word.rend()));
  }
  for (const std::string& spelling : spellings) {
    const auto start = static_cast<std::uint16_t>(spellings_.size());
    spellings_ += spelling;
    for (std::size_t k = 0; k < spelling.size(); ++k) {
      readings_.push_back(
          {start, static_cast<std::uint8_t>(spelling.size()), static_cast<std::uint8_t>(k)});
    }
  }
  // ASS is filed under A with S next, S with S next, and, for its last letter, S with S before it.
  const auto pairOf = [this](const Reading& reading) {
    const std::string_view text = spelling(reading);
    const bool last = reading.letter + 1 == reading.length;
    return pairIndex(text[reading.letter], text[last ? reading.letter - 1 : reading.letter + 1],
                     last);
  };
  std::ranges::stable_sort(readings_, {}, pairOf);
  const int pairCount = 2 * letterCount_ * letterCount_;
  firstAt_.resize(static_cast<std::size_t>(pairCount) + 1);
  // The extra round at pairCount stores the total number of readings, so firstAt_[pair + 1] also
  // exists for the highest pair. A pair without readings begins where the next one does and gives
  // an empty span.
  for (int pair = 0; pair <= pairCount; ++pair) {
    const auto first = std::ranges::lower_bound(readings_, pair, {}, pairOf);
    firstAt_[static_cast<std::size_t>(pair)] =
        static_cast<std::uint16_t>(first - readings_.begin());
  }
}

std::span<const AvoidedWords::Reading> AvoidedWords::readingsAt(char capital, char neighbour,
                                                                bool last) const {
  const auto pair = static_cast<std::size_t>(pairIndex(capital, neighbour, last));
  return std::span(readings_).subspan(firstAt_[pair], firstAt_[pair + 1] - firstAt_[pair]);
}

AvoidedWordLists::AvoidedWordLists(AvoidedWords words) { add(std::move(words)); }

void AvoidedWordLists::add(AvoidedWords words) {
  if (!words.empty()) lists_.push_back(std::move(words));
}

// The reference points into this object, and a later add may move the lists.
const AvoidedWords& AvoidedWordLists::of(platform::AlphabetId alphabet) const {
  for (const AvoidedWords& list : lists_) {
    if (list.alphabet() == alphabet) return list;
  }
  return none_;
}

const AvoidedWords& puzzleAvoidedWords() {
  const PuzzleRecord& grid = generatorState.PuzzleGrid;
  return grid.rules.avoided.of(grid.alphabet);
}

namespace {

// The capital a reader sees in the cell; 0 for a free cell or a blank.
char capitalAt(int cell) {
  const PuzzleRecord& grid = generatorState.PuzzleGrid;
  return readCapital(grid.alphabet, grid.cells[cell]);
}

// The capital `distance` steps `move` away from column x, row y (from 0); 0 past the grid's edge.
char capitalAlong(int x, int y, GridStep move, int distance) {
  const PuzzleRecord& grid = generatorState.PuzzleGrid;
  x += distance * move.columns;
  y += distance * move.rows;
  // Column and row are tested apart, since a cell index alone would run on from the end of one row
  // into the next.
  if (x < 0 || y < 0 || x >= grid.columns || y >= grid.rows) return 0;
  return capitalAt(y * grid.columns + x + 1);
}

bool runHolds(const CellRun& run, int cell) {
  // A run of length 0, the default for placing, holds nothing, and a step of 0 must not reach the
  // division.
  if (run.length == 0 || run.step == 0) return false;
  const int distance = cell - run.firstCell;
  return distance % run.step == 0 && distance / run.step >= 0 && distance / run.step < run.length;
}

// Both runs straight, so the inner one lies along the outer one when both its ends do.
bool liesInside(const CellRun& inner, const CellRun& outer) {
  // The opposite step counts too, because a hidden word may run against the direction of the
  // reading.
  if (inner.step != outer.step && inner.step != -outer.step) return false;
  return runHolds(outer, inner.firstCell) &&
         runHolds(outer, inner.firstCell + (inner.length - 1) * inner.step);
}

bool insideAHiddenWord(const CellRun& reading, const CellRun& placing) {
  if (liesInside(reading, placing)) return true;
  const PuzzleRecord& grid = generatorState.PuzzleGrid;
  for (int h = 1; h <= grid.hiddenWordCount; ++h) {
    const HiddenWord& word = grid.hiddenWords[h];
    if (liesInside(reading, {word.firstCell, word.step, static_cast<int>(word.text.size())}))
      return true;
  }
  return false;
}

}  // namespace

bool avoidedWordThrough(int cell, const CellRun& placing) {
  const PuzzleRecord& grid = generatorState.PuzzleGrid;
  const AvoidedWords& avoided = puzzleAvoidedWords();
  if (avoided.empty()) return false;
  const char capital = capitalAt(cell);
  // A free cell or blank has no place in the pair table.
  if (capital == 0) return false;
  const int x = (cell - 1) % grid.columns, y = (cell - 1) / grid.columns;
  // Right, down and the two diagonals down: the reversed spellings read the other four.
  for (int direction = direction::right; direction <= direction::downLeft; ++direction) {
    const GridStep move = gridSteps[direction];
    const int step = cellStep(direction, grid.columns);
    // Letter k of the spelling lies k - letter steps from the cell.
    const auto spelled = [&](const AvoidedWords::Reading& reading) {
      const std::string_view text = avoided.spelling(reading);
      for (int k = 0; k < reading.length; ++k) {
        if (capitalAlong(x, y, move, k - reading.letter) != text[static_cast<std::size_t>(k)])
          return false;
      }
      // Reached only when all letters matched, so the whole reading lies in the grid. With letter
      // 2 on cell 45 and a step of 10, it begins at cell 25.
      return !insideAHiddenWord({cell - reading.letter * step, step, reading.length}, placing);
    };
    const char next = capitalAlong(x, y, move, 1), previous = capitalAlong(x, y, move, -1);
    // A reading has its last letter on the cell or a letter after it, so these two lookups cover
    // both kinds.
    if (next != 0 && std::ranges::any_of(avoided.readingsAt(capital, next, false), spelled))
      return true;
    if (previous != 0 && std::ranges::any_of(avoided.readingsAt(capital, previous, true), spelled))
      return true;
  }
  return false;
}
