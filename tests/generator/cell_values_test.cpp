// Each test of a cell value answers for that value alone, whichever test is asked first: a value
// is unmarked, found, under the cursor, or both found and under the cursor, and never two.

#include "generator/cell_values.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class State { unmarked, found, underCursor, foundUnderCursor };

struct Base {
  const char* what;
  std::int16_t value;
  bool hidden;  // only a hidden word's letters are ever found
};

constexpr Base bases[] = {
    {"hidden letter A", 'A', true},
    {"hidden letter Z", 'Z', true},
    {"hidden blank", hiddenBlank, true},
    {"filler letter a", fillerOf('A'), false},
    {"filler letter z", fillerOf('Z'), false},
    {"message word's blank", fillerOf(' '), false},
};

State stateOf(std::int16_t value) {
  const bool unmarked = isUnmarked(value);
  const bool found = isFoundOnly(value);
  const bool cursor = isUnderCursor(value);
  EXPECT_LE(unmarked + found + cursor, 1) << "value " << value;
  if (unmarked) return State::unmarked;
  if (found) return State::found;
  if (cursor) return State::underCursor;
  return State::foundUnderCursor;
}

TEST(CellValues, EachValueAnswersToItsOwnStateAlone) {
  for (const Base& base : bases) {
    SCOPED_TRACE(base.what);
    EXPECT_EQ(stateOf(base.value), State::unmarked);
    EXPECT_EQ(stateOf(base.value + cursorMark), State::underCursor);
    if (base.hidden) {
      EXPECT_EQ(stateOf(base.value + foundMark), State::found);
      EXPECT_EQ(stateOf(base.value + foundMark + cursorMark), State::foundUnderCursor);
    }
  }
}

TEST(CellValues, AFoundBlankIsNoUnmarkedCell) {
  EXPECT_FALSE(isUnmarked(hiddenBlank + foundMark));
  EXPECT_FALSE(isFoundOnly(hiddenBlank + cursorMark));
  EXPECT_FALSE(isUnderCursor('A'));
}

// Outside latin the marks are flags over the letter's byte: every state of every base value shows
// its own letter, the last capital's too, and a start mark with the cursor on it as well counts as
// found and under the cursor, as it does in latin.
TEST(CellValues, OutsideLatinEachStateKeepsItsLetter) {
  const platform::AlphabetId russian = *platform::alphabetCoded("ru");
  const int last = platform::letterCount(russian) - 1;
  const auto capital = [&](int index) {
    return static_cast<char>(platform::capitalByte(russian, index));
  };
  struct RussianBase {
    const char* what;
    std::int16_t value;
    char shown;
    bool hidden;
  };
  const RussianBase russianBases[] = {
      {"hidden first capital", static_cast<unsigned char>(capital(0)), capital(0), true},
      {"hidden last capital", static_cast<unsigned char>(capital(last)), capital(last), true},
      {"hidden blank", hiddenBlank, ' ', true},
      {"filler first capital", randomFiller(russian, 0), capital(0), false},
      {"filler last capital", randomFiller(russian, last), capital(last), false},
      {"message word's blank", fillerOf(russian, ' '), ' ', false},
  };
  const std::int16_t found = foundMarkOf(russian), cursor = cursorMarkOf(russian);
  for (const RussianBase& base : russianBases) {
    SCOPED_TRACE(base.what);
    const auto expect = [&](int value, CellState state) {
      const auto marked = static_cast<std::int16_t>(value);
      EXPECT_EQ(cellState(russian, marked), state) << value;
      EXPECT_EQ(shownLetter(russian, marked), base.shown) << value;
    };
    expect(base.value, CellState::unmarked);
    expect(base.value + cursor, CellState::underCursor);
    expect(base.value + 2 * cursor, CellState::foundUnderCursor);
    EXPECT_EQ(isFiller(russian, base.value), !base.hidden && base.shown != ' ');
    EXPECT_EQ(isHiddenWordCell(russian, base.value), base.hidden);
    if (base.hidden) {
      EXPECT_TRUE(takesFoundMark(russian, base.value));
      EXPECT_FALSE(takesFoundMark(russian, static_cast<std::int16_t>(base.value + found)));
      expect(base.value + found, CellState::found);
      expect(base.value + found + cursor, CellState::foundUnderCursor);
    }
  }
}

}  // namespace

// The check of single copies reads a grid's cells through one table for latin and one for all
// the other alphabets: what a reader sees in a cell must not tell those alphabets apart.
TEST(CellValues, EveryAlphabetButLatinReadsACellAlike) {
  const auto first = static_cast<platform::AlphabetId>(platform::latinAlphabet + 1);
  for (int id = first + 1; id < platform::alphabetCount(); ++id) {
    SCOPED_TRACE(platform::alphabetOf(static_cast<platform::AlphabetId>(id)).code);
    for (int value = 0; value < 512; ++value) {
      const auto cell = static_cast<std::int16_t>(value);
      EXPECT_EQ(readLetter(static_cast<platform::AlphabetId>(id), cell), readLetter(first, cell))
          << value;
    }
  }
}
