#pragma once
// Which cells of the grid are still free, as bits, so that the placement scan can jump straight
// to the next free cell instead of stepping over occupied ones.

#include <array>
#include <bit>
#include <cstdint>

#include "generator/puzzle.h"

class FreeCellSet {
 public:
  // Cells 1 to count free, every other one taken.
  void reset(int count) {
    bits_.fill(0);
    for (int cell = 1; cell <= count; ++cell) bits_[cell / 64] |= bit(cell);
  }
  void take(int cell) { bits_[cell / 64] &= ~bit(cell); }

  // The first free cell from `from` to `to`, or 0 when there is none.
  int firstBetween(int from, int to) const {
    if (from > to) return 0;
    int word = from / 64;
    std::uint64_t pending = bits_[word] & (~std::uint64_t{0} << (from % 64));
    const int lastWord = to / 64;
    while (pending == 0) {
      if (++word > lastWord) return 0;
      pending = bits_[word];
    }
    const int cell = word * 64 + std::countr_zero(pending);
    return cell <= to ? cell : 0;
  }

 private:
  static std::uint64_t bit(int cell) { return std::uint64_t{1} << (cell % 64); }
  std::array<std::uint64_t, maxCellCount / 64 + 1> bits_{};
};
