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

#include "platform/text/alphabets.h"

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
  // Words of the alphabet's capitals, in its text code (latin: A to Z); one shorter than 2
  // letters or longer than longestWord is left out.
  explicit AvoidedWords(std::vector<std::string> words,
                        platform::AlphabetId alphabet = platform::latinAlphabet);

  bool empty() const { return words_.empty(); }
  platform::AlphabetId alphabet() const { return alphabet_; }
  const std::vector<std::string>& words() const { return words_; }
  // The readings with `capital` on the cell and `neighbour` on the next cell along the line; with
  // `last`, those whose last letter is on the cell and `neighbour` the one before it. Every
  // reading is among those of one pair and kind.
  std::span<const Reading> readingsAt(char capital, char neighbour, bool last) const;
  std::string_view spelling(const Reading& reading) const {
    return std::string_view(spellings_).substr(reading.start, reading.length);
  }

  friend bool operator==(const AvoidedWords& a, const AvoidedWords& b) {
    return a.alphabet_ == b.alphabet_ && a.words_ == b.words_;
  }

 private:
  int pairIndex(char capital, char neighbour, bool last) const;

  platform::AlphabetId alphabet_ = platform::latinAlphabet;
  int firstCapital_ = 'A';
  int letterCount_ = 26;
  std::vector<std::string> words_;
  std::string spellings_;
  std::vector<Reading> readings_;  // by the pair and kind they are read through
  // For each pair and kind, where its readings begin; one more at the end.
  std::vector<std::uint16_t> firstAt_;
};

// The words to avoid of each alphabet that has some: a puzzle avoids those of its own alphabet.
class AvoidedWordLists {
 public:
  AvoidedWordLists() = default;
  // One alphabet's list alone (none when it is empty); not explicit, so that one list does where
  // the lists are asked for.
  AvoidedWordLists(AvoidedWords words);
  // Adds the list of an alphabet that has none yet.
  void add(AvoidedWords words);
  // The alphabet's list; an empty one when it has none.
  const AvoidedWords& of(platform::AlphabetId alphabet) const;
  friend bool operator==(const AvoidedWordLists&, const AvoidedWordLists&) = default;

 private:
  std::vector<AvoidedWords> lists_;
  AvoidedWords none_;  // what an alphabet without a list avoids
};

// A straight run of cells of the grid: its first cell, the index difference from one cell to the
// next, and how many cells.
struct CellRun {
  int firstCell = 0;
  int step = 0;
  int length = 0;
};

// The words to avoid of the puzzle's rules in the puzzle's alphabet.
const AvoidedWords& puzzleAvoidedWords();
// True when an avoided word of the puzzle's rules reads through the cell, other than wholly inside
// one hidden word or inside `placing`, the word being placed (length 0 for none). Free cells and
// blanks read as no letter.
bool avoidedWordThrough(int cell, const CellRun& placing = {});
