#pragma once
// Words that must not be readable in the finished grid along any of the eight directions, except
// wholly inside one hidden word's own letters (a hidden GRASSHOPPER may hold ASS). Each word is
// kept with its reversal and indexed by letter, so that a check reads only the runs through one
// cell and allocates nothing.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AvoidedWords {
 public:
  // A spelling of an avoided word (forwards or backwards) with the letter at `letter` on the cell
  // being read.
  struct Reading {
    std::uint16_t start = 0;  // in the spellings
    std::uint8_t length = 0;
    std::uint8_t letter = 0;
  };

  // As long as a word of a subject can be.
  static constexpr int longestWord = 19;

  AvoidedWords() = default;
  // Words of the capitals A to Z; one shorter than 2 letters or longer than longestWord is left
  // out.
  explicit AvoidedWords(std::vector<std::string> words);

  bool empty() const { return words_.empty(); }
  const std::vector<std::string>& words() const { return words_; }
  // The readings with `capital` on the cell and `neighbour` on the next cell along the line; with
  // `last`, those whose last letter is on the cell and `neighbour` the one before it. Every
  // reading is among those of one pair and kind.
  std::span<const Reading> readingsAt(char capital, char neighbour, bool last) const;
  std::string_view spelling(const Reading& reading) const {
    return std::string_view(spellings_).substr(reading.start, reading.length);
  }

  friend bool operator==(const AvoidedWords& a, const AvoidedWords& b) {
    return a.words_ == b.words_;
  }

 private:
  static constexpr int pairCount = 2 * 26 * 26;

  std::vector<std::string> words_;
  std::string spellings_;
  std::vector<Reading> readings_;  // by the pair and kind they are read through
  std::array<std::uint16_t, pairCount + 1> firstAt_{};
};

// A straight run of cells of the grid: its first cell, the index difference from one cell to the
// next, and how many cells.
struct CellRun {
  int firstCell = 0;
  int step = 0;
  int length = 0;
};

// True when an avoided word of the puzzle's rules reads through the cell, other than wholly inside
// one hidden word or inside `placing`, the word being placed (length 0 for none). Free cells and
// blanks read as no letter.
bool avoidedWordThrough(int cell, const CellRun& placing = {});
