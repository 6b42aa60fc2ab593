#include "generator/single_copies.h"

#include <algorithm>
#include <array>
#include <bit>

#include "generator/directions.h"
#include "generator/generator_state.h"
#include "generator/puzzle.h"

namespace {

// What readLetter gives for each value below 512, all that a grid being made holds, so that a
// cell is read without a branch: a table for latin and one for every other alphabet, as
// readLetter tells latin's cells from the rest only.
constexpr std::array<char, 512> lettersFor(platform::AlphabetId alphabet) {
  std::array<char, 512> letters{};
  for (int value = 0; value < static_cast<int>(letters.size()); ++value)
    letters[static_cast<std::size_t>(value)] =
        readLetter(alphabet, static_cast<std::int16_t>(value));
  return letters;
}
constexpr std::array<std::array<char, 512>, 2> cellLetters = {
    lettersFor(platform::latinAlphabet), lettersFor(platform::latinAlphabet + 1)};

// The letter a reader sees in the cell: filler letters in capitals, a message blank a blank; 0
// for a free cell.
char letterAt(int cell) {
  const std::int16_t value = generatorState.PuzzleGrid.cells[cell];
  const platform::AlphabetId alphabet = generatorState.PuzzleGrid.alphabet;
  if (static_cast<std::uint16_t>(value) < cellLetters[0].size())
    return cellLetters[hasLatinCells(alphabet) ? 0 : 1][static_cast<std::size_t>(value)];
  return readLetter(alphabet, value);
}

bool samePlace(const GridPlace& a, const GridPlace& b) {
  if (a.length != b.length) return false;
  return (a.firstCell == b.firstCell && a.step == b.step) ||
         (a.firstCell == b.lastCell() && a.step == -b.step);
}

GridPlace placeOf(const HiddenWord& word) {
  return {word.firstCell, word.step, static_cast<int>(word.text.size())};
}

GridPlace placeAt(int x, int y, int direction, int length) {
  return {y * generatorState.PuzzleGrid.columns + x + 1,
          cellStep(direction, generatorState.PuzzleGrid.columns), length};
}

// Whether the text reads from column x, row y (from 0) in the direction.
bool readsAt(std::string_view text, int x, int y, int direction) {
  const GridStep move = gridSteps[direction];
  const int length = static_cast<int>(text.size());
  const int lastX = x + (length - 1) * move.columns, lastY = y + (length - 1) * move.rows;
  if (x < 0 || y < 0 || x >= generatorState.PuzzleGrid.columns ||
      y >= generatorState.PuzzleGrid.rows)
    return false;
  if (lastX < 0 || lastY < 0 || lastX >= generatorState.PuzzleGrid.columns ||
      lastY >= generatorState.PuzzleGrid.rows)
    return false;
  for (int k = 0; k < length; ++k) {
    const int cell =
        (y + k * move.rows) * generatorState.PuzzleGrid.columns + x + k * move.columns + 1;
    if (letterAt(cell) != text[static_cast<std::size_t>(k)]) return false;
  }
  return true;
}

// Whether the cell at column x, row y (from 0) holds the letter; false off the grid.
bool holdsLetter(int x, int y, char letter) {
  const PuzzleRecord& grid = generatorState.PuzzleGrid;
  if (x < 0 || y < 0 || x >= grid.columns || y >= grid.rows) return false;
  return letterAt(y * grid.columns + x + 1) == letter;
}

// Whether the text can be read in the direction with its letter k on column x, row y (from 0),
// elsewhere than at `own`. The place is compared before the letters are read, as a word's own
// place is met at each of its cells.
bool readsElsewhereAlong(std::string_view text, const GridPlace& own, int x, int y, int k,
                         int direction) {
  const GridStep move = gridSteps[direction];
  const int startX = x - k * move.columns, startY = y - k * move.rows;
  return !samePlace(placeAt(startX, startY, direction, static_cast<int>(text.size())), own) &&
         readsAt(text, startX, startY, direction);
}

// Whether the text can be read with its letter k on the cell elsewhere than at `own`. A
// neighbour of the cell rules most directions out before the whole text is read.
bool readsElsewhereThrough(std::string_view text, const GridPlace& own, int cell, int k) {
  const int x = (cell - 1) % generatorState.PuzzleGrid.columns,
            y = (cell - 1) / generatorState.PuzzleGrid.columns;
  const auto next = static_cast<std::size_t>(k + 1 < static_cast<int>(text.size()) ? k + 1 : k - 1);
  const int side = k + 1 < static_cast<int>(text.size()) ? 1 : -1;
  for (int direction = 1; direction <= directionCount; ++direction) {
    const GridStep move = gridSteps[direction];
    if (text.size() > 1 && !holdsLetter(x + side * move.columns, y + side * move.rows, text[next]))
      continue;
    if (readsElsewhereAlong(text, own, x, y, k, direction)) return true;
  }
  return false;
}

// A text of one or two letters, which has no run of three, read through the cell holding
// `letter` elsewhere than at `own`.
bool shortTextThrough(std::string_view text, const GridPlace& own, int cell, char letter) {
  if (text.size() >= 3) return false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == letter && readsElsewhereThrough(text, own, cell, static_cast<int>(k)))
      return true;
  }
  return false;
}

CopyIndex& copies() { return generatorState.copies; }

int bucketOf(std::uint32_t run) {
  return static_cast<int>((run * 2654435761u) >> (32 - CopyIndex::bucketBits));
}

void addEntry(const CopyIndex::Entry& entry) {
  CopyIndex& index = copies();
  const auto bucket = static_cast<std::size_t>(bucketOf(entry.run.run));
  CopyIndex::Entry& slot = index.entries[static_cast<std::size_t>(++index.entryCount)];
  slot = entry;
  slot.next = index.heads[bucket];
  index.heads[bucket] = static_cast<std::int16_t>(index.entryCount);
}

// Calls `add(run)` for each run of three letters of the text read forwards, then backwards.
template <typename Add>
void forEachRun(std::string_view text, Add add) {
  const int length = static_cast<int>(text.size());
  for (const bool reversed : {false, true}) {
    const auto letter = [&](int p) {
      return text[static_cast<std::size_t>(reversed ? length - 1 - p : p)];
    };
    for (int p = 0; p + 2 < length; ++p) {
      add(WordRun{letterRun(letter(p), letter(p + 1), letter(p + 2)), p > 0 ? letter(p - 1) : '\0',
                  p + 3 < length ? letter(p + 3) : '\0', static_cast<std::int8_t>(p), p == 0,
                  reversed});
    }
  }
}

void addToRoles(auto& roles, const WordRun& run) {
  roles[anyRun].add(run.run);
  if (run.first) roles[firstRun].add(run.run);
}

void indexWord(int h) {
  CopyIndex& index = copies();
  const std::string_view text = generatorState.PuzzleGrid.hiddenWords[h].text.view();
  index.shortestLength = std::min(index.shortestLength, static_cast<int>(text.size()));
  if (text.size() < 3) {
    index.shortWords[static_cast<std::size_t>(index.shortWordCount++)] =
        static_cast<std::int16_t>(h);
    return;
  }
  forEachRun(text, [&](const WordRun& run) {
    addEntry({run, static_cast<std::int16_t>(h), 0});
    addToRoles(index.roles, run);
  });
}

// The index of the hidden words as they are: the words added since the last check are indexed,
// and a table that lost words (a new grid) is indexed afresh.
void catchUpIndex() {
  CopyIndex& index = copies();
  const int count = generatorState.PuzzleGrid.hiddenWordCount;
  if (index.wordsIndexed > count) {
    index.heads.fill(0);
    index.entryCount = 0;
    index.roles = {};
    index.shortWordCount = 0;
    index.shortestLength = CopyIndex{}.shortestLength;
    index.wordsIndexed = 0;
  }
  while (index.wordsIndexed < count) indexWord(++index.wordsIndexed);
}

// A cell and the letters one and two steps from it along each direction, 0 off the grid or on a
// free cell.
struct Surroundings {
  int x = 0, y = 0;
  char letter = 0;
  std::array<std::array<char, 3>, directionCount + 1> along{};  // [direction][steps]
};

// How many steps, up to two, stay on the grid from column x, row y (from 0) in the direction.
int stepsOnGrid(int x, int y, const GridStep& move) {
  const PuzzleRecord& grid = generatorState.PuzzleGrid;
  int steps = 2;
  if (move.columns != 0) steps = std::min(steps, move.columns > 0 ? grid.columns - 1 - x : x);
  if (move.rows != 0) steps = std::min(steps, move.rows > 0 ? grid.rows - 1 - y : y);
  return steps;
}

Surroundings surroundingsOf(int cell) {
  const PuzzleRecord& grid = generatorState.PuzzleGrid;
  Surroundings around;
  around.x = (cell - 1) % grid.columns;
  around.y = (cell - 1) / grid.columns;
  around.letter = letterAt(cell);
  for (int direction = 1; direction <= directionCount; ++direction) {
    const GridStep move = gridSteps[static_cast<std::size_t>(direction)];
    const int step = move.rows * grid.columns + move.columns;
    const int steps = stepsOnGrid(around.x, around.y, move);
    auto& along = around.along[static_cast<std::size_t>(direction)];
    for (int s = 1; s <= steps; ++s) along[static_cast<std::size_t>(s)] = letterAt(cell + s * step);
  }
  return around;
}

// A run of three letters read through a cell in a direction, in one role, with the cell's
// letter `offset` of it. Where the cell is in its middle, the letters just outside it are known
// too and must be the reading's own there.
struct RunQuery {
  std::uint32_t run;
  int role;
  int offset;
  int direction;
  char before, after;
};

int opposite(int direction) { return (direction + 3) % directionCount + 1; }

// Calls `found(query)` for each run of three letters through the cell along the four directions
// right, down-right, down and down-left: its neighbours on both sides (offset 1, the cell's
// place in the run), and the two after it both ways (0). A copy through the cell, read along
// that direction, holds one of them in that role: the first run where the reading begins on
// the cell, and otherwise the run that has the cell in the middle. True at the first that
// `found` takes.
template <typename Found>
bool anyRunThrough(const Surroundings& around, Found found) {
  const char letter = around.letter;
  for (int direction = 1; direction <= directionCount / 2; ++direction) {
    const int back = opposite(direction);
    const auto& ahead = around.along[static_cast<std::size_t>(direction)];
    const auto& behind = around.along[static_cast<std::size_t>(back)];
    if (behind[1] != 0 && ahead[1] != 0 &&
        found(RunQuery{letterRun(behind[1], letter, ahead[1]), anyRun, 1, direction, behind[2],
                       ahead[2]}))
      return true;
    if (ahead[1] != 0 && ahead[2] != 0 &&
        found(RunQuery{letterRun(letter, ahead[1], ahead[2]), firstRun, 0, direction, 0, 0}))
      return true;
    if (behind[1] != 0 && behind[2] != 0 &&
        found(RunQuery{letterRun(letter, behind[1], behind[2]), firstRun, 0, back, 0, 0}))
      return true;
  }
  return false;
}

// Whether the text, whose run this is, reads through column x, row y with the query's run on
// the cells the query read, elsewhere than at `own`.
bool runReadsElsewhere(std::string_view text, const GridPlace& own, const WordRun& run,
                       const RunQuery& query, int x, int y) {
  if (run.run != query.run || (query.role == firstRun && !run.first)) return false;
  // In the middle the letters beyond the run are on the grid too.
  if (query.role == anyRun && ((run.before != 0 && run.before != query.before) ||
                               (run.after != 0 && run.after != query.after)))
    return false;
  const int k = run.start + query.offset;
  if (!run.reversed) return readsElsewhereAlong(text, own, x, y, k, query.direction);
  return readsElsewhereAlong(text, own, x, y, static_cast<int>(text.size()) - 1 - k,
                             opposite(query.direction));
}

// Whether a hidden word with the query's run reads through column x, row y elsewhere than its
// own place.
bool hiddenWordReadsElsewhere(const RunQuery& query, int x, int y) {
  const CopyIndex& index = copies();
  if (!index.roles[static_cast<std::size_t>(query.role)].mayHold(query.run)) return false;
  for (int e = index.heads[static_cast<std::size_t>(bucketOf(query.run))]; e != 0;
       e = index.entries[static_cast<std::size_t>(e)].next) {
    const CopyIndex::Entry& entry = index.entries[static_cast<std::size_t>(e)];
    if (entry.run.run != query.run) continue;
    const HiddenWord& word = generatorState.PuzzleGrid.hiddenWords[entry.word];
    if (runReadsElsewhere(word.text.view(), placeOf(word), entry.run, query, x, y)) return true;
  }
  return false;
}

// The same for the word being placed, at `own`.
bool wordReadsElsewhere(const WordCopies& word, const GridPlace& own, const RunQuery& query, int x,
                        int y) {
  if (!word.roles[static_cast<std::size_t>(query.role)].mayHold(query.run)) return false;
  for (int i = word.runLists[RunFilter<WordCopies::runListBits>::slot(query.run)]; i != 0;
       i = word.nextRuns[static_cast<std::size_t>(i - 1)]) {
    const WordRun& run = word.runs[static_cast<std::size_t>(i - 1)];
    if (run.run == query.run && runReadsElsewhere(word.text, own, run, query, x, y)) return true;
  }
  return false;
}

bool shortHiddenWordThrough(int cell, char letter) {
  const CopyIndex& index = copies();
  for (int s = 0; s < index.shortWordCount; ++s) {
    const HiddenWord& word =
        generatorState.PuzzleGrid.hiddenWords[index.shortWords[static_cast<std::size_t>(s)]];
    if (shortTextThrough(word.text.view(), placeOf(word), cell, letter)) return true;
  }
  return false;
}

// Whether every code tried on the grid reads as itself, so that the grid's letter sets tell
// where a reader sees each letter.
bool codesReadAsStored(const PlacementSets& grid) {
  for (int c = 0; c < grid.metCount; ++c) {
    const std::uint8_t code = grid.codesMet[static_cast<std::size_t>(c)];
    if (!readsAsStored(generatorState.PuzzleGrid.alphabet, code)) return false;
  }
  return true;
}

// Keeps the place among the word's readings unless it is one of them already; true once there
// are two.
bool addReading(WordCopies& word, const GridPlace& place) {
  for (int r = 0; r < word.readingCount; ++r) {
    if (samePlace(word.readings[static_cast<std::size_t>(r)], place)) return false;
  }
  word.readings[static_cast<std::size_t>(word.readingCount++)] = place;
  return word.readingCount == static_cast<int>(word.readings.size());
}

// Adds the places where the text reads at column x, row y (from 0) in any direction; true once
// there are two.
bool addReadingsAt(WordCopies& word, int x, int y, int direction) {
  return readsAt(word.text, x, y, direction) &&
         addReading(word, placeAt(x, y, direction, static_cast<int>(word.text.size())));
}

// The places where the text reads in the direction: every start at once from the grid's letter
// sets, into `starts`, then each start left read again. True once there are two.
bool addReadingsAlong(WordCopies& word, const PlacementSets& grid, int direction,
                      CellBits& starts) {
  const std::string_view text = word.text;
  const int step = cellStep(direction, generatorState.PuzzleGrid.columns);
  const int last = static_cast<int>(text.size()) - 1;
  const auto letter = [&](int k) {
    k = std::min(k, last);
    return ShiftedCells(
        grid.letterCells[static_cast<unsigned char>(text[static_cast<std::size_t>(k)])], k * step);
  };
  const CellBits& first = grid.letterCells[static_cast<unsigned char>(text[0])];
  if (!startWhereBothHold(starts.from(0), 0, grid.gridWords - 1, first, first, letter(1),
                          letter(2)))
    return false;
  for (int k = 3; k <= last; k += 2) {
    if (!keepWhereBothHold(starts.from(0), 0, grid.gridWords - 1, letter(k), letter(k + 1)))
      return false;
  }
  const int columns = generatorState.PuzzleGrid.columns;
  for (int w = 0; w <= generatorState.PuzzleGrid.cellCount / 64; ++w) {
    for (std::uint64_t bits = starts[w]; bits != 0; bits &= bits - 1) {
      const int cell = w * 64 + std::countr_zero(bits);
      if (addReadingsAt(word, (cell - 1) % columns, (cell - 1) / columns, direction)) return true;
    }
  }
  return false;
}

// The places where the word reads in the grid as it is, up to two.
void findReadings(WordCopies& word, const PlacementSets& grid) {
  const std::string_view text = word.text;
  if (text.empty()) return;
  const int columns = generatorState.PuzzleGrid.columns;
  if (!codesReadAsStored(grid)) {
    for (int cell = 1; cell <= generatorState.PuzzleGrid.cellCount; ++cell) {
      if (letterAt(cell) != text[0]) continue;
      for (int direction = 1; direction <= directionCount; ++direction) {
        if (addReadingsAt(word, (cell - 1) % columns, (cell - 1) / columns, direction)) return;
      }
    }
    return;
  }
  // Where every code reads as itself, a character that no code reads as is on no cell.
  for (const char c : text) {
    if (!readsAsStored(generatorState.PuzzleGrid.alphabet, static_cast<unsigned char>(c))) return;
  }
  // Each direction sets every word of the grid that it reads.
  CellBits starts;
  for (int direction = 1; direction <= directionCount; ++direction) {
    if (addReadingsAlong(word, grid, direction, starts)) return;
  }
}

// Whether a hidden word or the word being placed reads through the new cell elsewhere than in
// its own place.
bool copyThroughNewCell(int cell, const WordCopies& word, const GridPlace& own) {
  const Surroundings around = surroundingsOf(cell);
  if (shortHiddenWordThrough(cell, around.letter) ||
      shortTextThrough(word.text, own, cell, around.letter))
    return true;
  return anyRunThrough(around, [&](const RunQuery& query) {
    return hiddenWordReadsElsewhere(query, around.x, around.y) ||
           wordReadsElsewhere(word, own, query, around.x, around.y);
  });
}

bool holdsCell(const GridPlace& place, int cell) {
  for (int k = 0; k < place.length; ++k) {
    if (place.firstCell + k * place.step == cell) return true;
  }
  return false;
}

// Every cell of `inner` is one of `outer`.
bool liesInside(const GridPlace& inner, const GridPlace& outer) {
  if (inner.length > outer.length) return false;
  const int last = outer.lastCell();
  if (inner.firstCell < std::min(outer.firstCell, last) ||
      inner.firstCell > std::max(outer.firstCell, last))
    return false;
  for (int k = 0; k < inner.length; ++k) {
    if (!holdsCell(outer, inner.firstCell + k * inner.step)) return false;
  }
  return true;
}

// Whether the word at `own`, with `oldCells` of its cells taken before, lies inside a hidden
// word or a hidden word inside it: a word with a new cell lies inside none of them, and only one
// no longer than the word's old cells can lie inside it.
bool nestsWithHiddenWord(const GridPlace& own, int oldCells) {
  const bool allOld = oldCells == own.length;
  if (!allOld && oldCells < copies().shortestLength) return false;
  for (int h = 1; h <= generatorState.PuzzleGrid.hiddenWordCount; ++h) {
    const GridPlace other = placeOf(generatorState.PuzzleGrid.hiddenWords[h]);
    if ((allOld && liesInside(own, other)) || (other.length <= oldCells && liesInside(other, own)))
      return true;
  }
  return false;
}

}  // namespace

bool copyThrough(int cell) {
  if (letterAt(cell) == 0) return false;
  catchUpIndex();
  const Surroundings around = surroundingsOf(cell);
  return shortHiddenWordThrough(cell, around.letter) ||
         anyRunThrough(around, [&](const RunQuery& query) {
           return hiddenWordReadsElsewhere(query, around.x, around.y);
         });
}

void prepareWordCopies(WordCopies& word, std::string_view text, const PlacementSets& grid) {
  word = WordCopies{};
  word.text = text;
  forEachRun(text, [&](const WordRun& run) {
    const auto i = static_cast<std::size_t>(word.runCount++);
    word.runs[i] = run;
    std::int8_t& list = word.runLists[RunFilter<WordCopies::runListBits>::slot(run.run)];
    word.nextRuns[i] = list;
    list = static_cast<std::int8_t>(i + 1);
    addToRoles(word.roles, run);
  });
  findReadings(word, grid);
  word.ready = true;
}

bool placementKeepsEachWordOnce(const WordCopies& word, int firstCell, int step,
                                std::span<const int> newCells) {
  const GridPlace own{firstCell, step, static_cast<int>(word.text.size())};
  for (int r = 0; r < word.readingCount; ++r) {
    if (!samePlace(word.readings[static_cast<std::size_t>(r)], own)) return false;
  }
  catchUpIndex();
  for (const int cell : newCells) {
    if (copyThroughNewCell(cell, word, own)) return false;
  }
  return !nestsWithHiddenWord(own, own.length - static_cast<int>(newCells.size()));
}
