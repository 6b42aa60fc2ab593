#pragma once
// Sets of grid cells as bits (bit i for cell i), with the few operations the placement scan needs
// to test every start cell of a direction at once. Zero words pad the table on both sides, far
// enough for the longest word's reach, so that shifted reads need no bounds checks.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "generator/puzzle.h"

class CellBits {
 public:
  static constexpr int wordCount = maxCellCount / 64 + 1;
  // 18 steps of at most 37 cells either way, for grids up to 36 columns wide.
  static constexpr int padding = 12;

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

 private:
  std::array<std::uint64_t, wordCount + 2 * padding> words_{};
};

// Narrows `into` (words `first` to `last`) to the cells whose cell `distance` further on lies in
// `a` or in `b`; returns how many of those words still hold a cell.
inline int keepWhereEitherHolds(std::uint64_t* into, int first, int last, const CellBits& a,
                                const CellBits& b, int distance) {
  const int words = distance >= 0 ? distance / 64 : -((63 - distance) / 64);
  const int bits = distance - 64 * words;
  int count = 0;
  if (first + words < -CellBits::padding ||
      last + words + 1 >= CellBits::wordCount + CellBits::padding) {
    // Only a grid far wider than any setting allows reaches beyond the padding.
    const auto either = [&](int i) {
      return i >= 0 && i < CellBits::wordCount ? a[i] | b[i] : std::uint64_t{0};
    };
    for (int i = first; i <= last; ++i) {
      const std::uint64_t high = bits == 0 ? 0 : either(i + words + 1) << (64 - bits);
      count += (into[i] &= (either(i + words) >> bits) | high) != 0;
    }
    return count;
  }
  const std::uint64_t* lowA = a.from(words);
  const std::uint64_t* lowB = b.from(words);
  if (bits == 0) {
    for (int i = first; i <= last; ++i) into[i] &= lowA[i] | lowB[i];
  } else {
    for (int i = first; i <= last; ++i) {
      into[i] &= ((lowA[i] | lowB[i]) >> bits) | ((lowA[i + 1] | lowB[i + 1]) << (64 - bits));
    }
  }
  for (int i = first; i <= last; ++i) count += into[i] != 0;
  return count;
}
