#pragma once
// Sets of grid cells as bits (bit i for cell i), with the few operations the placement scan needs
// to test every start cell of a direction at once. Zero words pad the table on both sides, far
// enough for the longest word's reach, so that shifted reads need no bounds checks.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "generator/puzzle.h"

class CellBits {
 public:
  static constexpr int wordCount = maxCellCount / 64 + 1;
  // A whole grid's reach either way and the two words a shifted read takes at a time: a letter
  // whose cell lies in the grid is never further than that from the start cell.
  static constexpr int padding = wordCount + 2;
  std::uint64_t& operator[](int word) { return words_[static_cast<std::size_t>(word + padding)]; }
  std::uint64_t operator[](int word) const {
    return words_[static_cast<std::size_t>(word + padding)];
  }
  // The words from `word` on, padding included.
  const std::uint64_t* from(int word) const {
    return &words_[static_cast<std::size_t>(word + padding)];
  }
  std::uint64_t* from(int word) { return &words_[static_cast<std::size_t>(word + padding)]; }
  void clear() { words_.fill(0); }
  // Empties words 0 to count - 1.
  void clearWords(int count) { std::fill_n(from(0), count, std::uint64_t{0}); }

  bool has(int cell) const { return ((*this)[cell / 64] >> (cell % 64) & 1) != 0; }
  void add(int cell) { (*this)[cell / 64] |= std::uint64_t{1} << (cell % 64); }
  void remove(int cell) { (*this)[cell / 64] &= ~(std::uint64_t{1} << (cell % 64)); }
  // Adds cells `from` to `to`.
  void add(int from, int to) {
    for (int cell = from; cell <= to;) {
      const int offset = cell % 64;
      const int count = std::min(64 - offset, to - cell + 1);
      const std::uint64_t run = count == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << count) - 1);
      (*this)[cell / 64] |= run << offset;
      cell += count;
    }
  }

  // The first cell of the set from `from` to `to`, or 0.
  int firstBetween(int from, int to) const {
    if (from > to) return 0;
    int word = from / 64;
    std::uint64_t pending = (*this)[word] & (~std::uint64_t{0} << (from % 64));
    const int lastWord = to / 64;
    while (pending == 0) {
      if (++word > lastWord) return 0;
      pending = (*this)[word];
    }
    const int cell = word * 64 + std::countr_zero(pending);
    return cell <= to ? cell : 0;
  }

  friend bool operator==(const CellBits&, const CellBits&) = default;

 private:
  std::array<std::uint64_t, wordCount + 2 * padding> words_{};
};

// Two words of a set side by side; GCC and Clang turn operations on it into vector instructions.
using WordPair = std::uint64_t __attribute__((vector_size(16)));

inline WordPair loadPair(const std::uint64_t* words) {
  WordPair pair;
  std::memcpy(&pair, words, sizeof pair);
  return pair;
}

inline void storePair(std::uint64_t* words, WordPair pair) {
  std::memcpy(words, &pair, sizeof pair);
}

inline bool holdsAny(WordPair pair) { return (pair[0] | pair[1]) != 0; }

// Sets words 0 to count - 1 (an even count) of `into` to the cells of `a` or `b`.
inline void unite(CellBits& into, const CellBits& a, const CellBits& b, int count) {
  for (int i = 0; i < count; i += 2) {
    storePair(into.from(i), loadPair(a.from(i)) | loadPair(b.from(i)));
  }
}

// A set read `distance` cells further on (less than a grid either way): word i holds a cell c
// when the set holds c + distance.
class ShiftedCells {
 public:
  // The words rounded down, also below 0: an arithmetic shift.
  ShiftedCells(const CellBits& set, int distance)
      : low_(set.from(distance >> 6)), bits_(distance & 63) {}
  // Words i and i + 1.
  WordPair pairAt(int i) const {
    // Two shifts for the high part, so that a shift of 0 bits takes nothing from it.
    return (loadPair(low_ + i) >> bits_) | ((loadPair(low_ + i + 1) << 1) << (63 - bits_));
  }

 private:
  const std::uint64_t* low_;
  int bits_;
};

// Sets `into`, words `first` to `last`, to the cells of both `a` and `b` that the two shifted
// sets hold; false when none is left. Goes two words at a time, so the word after `last` is
// written too.
inline bool startWhereBothHold(std::uint64_t* into, int first, int last, const CellBits& a,
                               const CellBits& b, const ShiftedCells& x, const ShiftedCells& y) {
  const std::uint64_t* wordsA = a.from(0);
  const std::uint64_t* wordsB = b.from(0);
  WordPair left = {0, 0};
  for (int i = first; i <= last; i += 2) {
    const WordPair kept = loadPair(wordsA + i) & loadPair(wordsB + i) & x.pairAt(i) & y.pairAt(i);
    storePair(into + i, kept);
    left |= kept;
  }
  return holdsAny(left);
}

// Narrows `into`, words `first` to `last`, to the cells that the two shifted sets hold; false
// when none is left. Goes two words at a time, like startWhereBothHold.
inline bool keepWhereBothHold(std::uint64_t* into, int first, int last, const ShiftedCells& x,
                              const ShiftedCells& y) {
  WordPair left = {0, 0};
  for (int i = first; i <= last; i += 2) {
    const WordPair kept = loadPair(into + i) & x.pairAt(i) & y.pairAt(i);
    storePair(into + i, kept);
    left |= kept;
  }
  return holdsAny(left);
}
