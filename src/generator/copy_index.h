#pragma once
// The hidden words' letters found by the letters that stand next to them, kept from one check of
// single copies to the next: a copy of a hidden word through a cell must have that word's letters
// before and after the one on the cell beside the cell, along the direction the copy runs, so a
// check looks only at the letters whose neighbours match. Lists in fixed tables, so that no check
// allocates.

#include <array>
#include <cstdint>

#include "generator/puzzle.h"

struct CopyIndex {
  // Several times the most letters the hidden words hold, so that most buckets looked at are
  // empty.
  static constexpr int bucketCount = 1 << 15;
  // One letter of a hidden word.
  struct Entry {
    char letter = 0;
    // The letters before and after it in the word, 0 where the word begins or ends.
    char before = 0;
    char after = 0;
    std::int8_t position = 0;  // from 0
    std::int16_t word = 0;     // its slot in hiddenWords
    std::int16_t next = 0;     // the next entry of the same bucket, 0 for none
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  std::array<std::int16_t, bucketCount> heads{};         // 0 for none
  std::array<Entry, maxHiddenWords * 19 + 1> entries{};  // from 1
  int entryCount = 0;
  int oneLetterWords = 0;
  // The hidden words 1 to this one are in the lists.
  int wordsIndexed = 0;
  friend bool operator==(const CopyIndex&, const CopyIndex&) = default;
};
