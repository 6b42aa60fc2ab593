// The list edits on a list of their own: sorted insertion that points at an equal word instead of
// adding it again, and deletion that closes the gap and empties the last slot.

#include "storage/loaded_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// A word table filled for one case. Words sit in slots 1 to count, as the pre-increment shows, and
// slot 0 stays empty. The constructor copies the words in the order given without sorting, so a
// case must list them sorted.
struct List {
  WordTable table{};
  std::int16_t count = 0;
  explicit List(const Words& words) {
    for (const std::string& word : words) table[++count] = WordEntry{WordText(word), true};
  }
  Words words() const {
    Words held;
    for (int i = 1; i <= count; ++i) held.push_back(table[i].text.str());
    return held;
  }
};

// The position returned is the slot where the word now stands: KIWI between APPLE and PEAR gives 2
// and moves PEAR to slot 3. If KIWI is already there, the same slot comes back with changed false
// and the list is left alone.
TEST(ListEditTest, InsertionKeepsTheOrderAndPointsAtAnEqualWord) {
  struct Case {
    Words before;
    const char* word;
    Words after;
    std::int16_t position;
    bool changed;
  };
  const Case cases[] = {
      {{}, "KIWI", {"KIWI"}, 1, true},
      {{"APPLE", "PEAR"}, "KIWI", {"APPLE", "KIWI", "PEAR"}, 2, true},
      {{"APPLE", "PEAR"}, "ZEBRA", {"APPLE", "PEAR", "ZEBRA"}, 3, true},
      {{"APPLE", "PEAR"}, "AB", {"AB", "APPLE", "PEAR"}, 1, true},
      {{"APPLE", "KIWI", "PEAR"}, "KIWI", {"APPLE", "KIWI", "PEAR"}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    List list(c.before);
    const WordChange change = insertWord(list.table, list.count, WordText(c.word));
    EXPECT_EQ(list.words(), c.after);
    EXPECT_EQ(change.listPosition, c.position);
    EXPECT_EQ(change.changed, c.changed);
    // A newly added word must start as not used, although the words around it were entered with
    // true.
    if (c.changed) {
      EXPECT_FALSE(list.table[c.position].used);
    }
  }
}

TEST(ListEditTest, DeletionClosesTheGapAndEmptiesTheLastSlot) {
  struct Case {
    const char* word;
    Words after;
    bool deleted;
  };
  const Case cases[] = {
      {"APPLE", {"KIWI", "PEAR"}, true},
      {"KIWI", {"APPLE", "PEAR"}, true},
      {"PEAR", {"APPLE", "KIWI"}, true},
      {"MANGO", {"APPLE", "KIWI", "PEAR"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    List list({"APPLE", "KIWI", "PEAR"});
    EXPECT_EQ(deleteWord(list.table, list.count, WordText(c.word)), c.deleted);
    EXPECT_EQ(list.words(), c.after);
    // Removing one of three words leaves count at 2, so slot 3 lies outside the list; words()
    // cannot see it and it is compared directly with an empty entry.
    if (c.deleted) {
      EXPECT_EQ(list.table[3], WordEntry{});
    }
  }
}

}  // namespace
