#pragma once
// The hidden words' runs of three letters, read forwards and backwards, kept from one check of
// single copies to the next. A copy of a hidden word of three letters or more through a cell,
// read along one of four directions (a copy running the other way read backwards), holds the
// cell's letter either with a neighbour on each side, or with the two after it where the
// reading begins on the cell. A check reads those three cells around the cell and looks at the
// runs that stand there in that role only. Each role has a set of bits by the run's hash that
// rules most runs out without a look at the lists. Lists in fixed tables, so that no check
// allocates.

#include <array>
#include <cstdint>

#include "generator/puzzle.h"

// Three letters as one number, the first in the low byte.
constexpr std::uint32_t letterRun(char first, char second, char third) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(first)) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(second)) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(third)) << 16;
}

// A set of bits by the hash of a run of three letters: clear where no run of the set hashes.
template <int bits>
struct RunFilter {
  std::array<std::uint64_t, (1 << bits) / 64> words{};
  static constexpr std::uint32_t slot(std::uint32_t run) {
    return (run * 2654435761u) >> (32 - bits);
  }
  void add(std::uint32_t run) { words[slot(run) / 64] |= std::uint64_t{1} << (slot(run) % 64); }
  bool mayHold(std::uint32_t run) const {
    return (words[slot(run) / 64] >> (slot(run) % 64) & 1) != 0;
  }
  friend bool operator==(const RunFilter&, const RunFilter&) = default;
};

// The roles of a run: any run of a reading, and the first run of a reading.
inline constexpr int anyRun = 0, firstRun = 1;
using RunRoles = std::array<RunFilter<15>, 2>;

// One run of three letters of a word, read forwards or backwards.
struct WordRun {
  std::uint32_t run = 0;
  // The reading's letters just before and after the run, 0 where it has none.
  char before = 0;
  char after = 0;
  std::int8_t start = 0;  // the position of its first letter in the reading, from 0
  bool first = false;     // the reading begins with it
  bool reversed = false;  // read from the word's last letter back
  friend bool operator==(const WordRun&, const WordRun&) = default;
};

struct CopyIndex {
  static constexpr int bucketBits = 13;
  static constexpr int bucketCount = 1 << bucketBits;
  // One run of a hidden word.
  struct Entry {
    WordRun run;
    std::int16_t word = 0;  // its slot in hiddenWords
    std::int16_t next = 0;  // the next entry of the same bucket, 0 for none
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  std::array<std::int16_t, bucketCount> heads{};             // 0 for none
  std::array<Entry, maxHiddenWords * 17 * 2 + 1> entries{};  // from 1
  int entryCount = 0;
  RunRoles roles;
  // The hidden words of one or two letters, which have no run of three.
  std::array<std::int16_t, maxHiddenWords> shortWords{};
  int shortWordCount = 0;
  // The length of the shortest hidden word indexed; above any word's while none is.
  int shortestLength = 100;
  // The hidden words 1 to this one are in the lists.
  int wordsIndexed = 0;
  friend bool operator==(const CopyIndex&, const CopyIndex&) = default;
};
