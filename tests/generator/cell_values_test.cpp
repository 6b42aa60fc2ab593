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

}  // namespace
