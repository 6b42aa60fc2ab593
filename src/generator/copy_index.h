#pragma once
// The hidden words' runs of three letters, kept from one check of single copies to the next: a
// copy of a hidden word of three letters or more through a cell holds the cell's letter with a
// neighbour on each side, or with the two after it where the copy begins there, or with the two
// before it where the copy ends there. A check reads those three cells around the cell and looks
// at the words that hold that run in that role only. Each role has a set of bits by the run's
// hash that rules most runs out without a look at the lists. Lists in fixed tables, so that no
// check allocates.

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

// Where a run of three letters stands in its word.
struct RunRoles {
  std::array<RunFilter<15>, 3> filters;  // any run, a word's first run, a word's last run
  friend bool operator==(const RunRoles&, const RunRoles&) = default;
};

struct CopyIndex {
  static constexpr int bucketBits = 13;
  static constexpr int bucketCount = 1 << bucketBits;
  // One run of three letters of a hidden word.
  struct Entry {
    std::uint32_t run = 0;
    std::int8_t start = 0;  // the position of its first letter in the word, from 0
    bool first = false;     // the word begins with it
    bool last = false;      // the word ends with it
    std::int16_t word = 0;  // its slot in hiddenWords
    std::int16_t next = 0;  // the next entry of the same bucket, 0 for none
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  std::array<std::int16_t, bucketCount> heads{};         // 0 for none
  std::array<Entry, maxHiddenWords * 17 + 1> entries{};  // from 1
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
