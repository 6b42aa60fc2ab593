#include "screen/keys.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keys/key_codes.h"
#include "screen/screen_state.h"
#include "support/screen_test.h"

class KeysTest : public ScreenTest {};

TEST_F(KeysTest, PollWithoutKeyReturnsFalseAndZero) {
  // Starts as something other than 0 to show that the poll overwrites it.
  char c = 'x';
  EXPECT_FALSE(pollKey(c));
  EXPECT_EQ(c, 0);
  EXPECT_TRUE(screenState.keyLog.empty());
}

TEST_F(KeysTest, CursorUpIsOneEmptyPollThenH) {
  for (const auto poll : {pollKey, pollTypeAheadKey}) {
    screenState.keyLog.clear();
    fake.pushExtended(platform::scan::up);
    char c = 0;
    EXPECT_FALSE(poll(c));
    EXPECT_TRUE(poll(c));
    EXPECT_EQ(c, 'H');
    EXPECT_EQ(screenState.keyLog, U"H");
  }
}

struct TypedCase {
  char32_t typed;
  char polled;  // what a reader of code page 437 keys gets; 0: no key for it
};

TEST_F(KeysTest, ATypedCharacterIsLoggedAsItsCodePointAndPolledAsItsCodePageCode) {
  const TypedCase cases[] = {
      {U'e', 'e'},    {U'Ä', '\x8e'},
      {U'ß', '\xe1'}, {U'λ', 0},  // a Greek letter: only the log has it
      {U'Ж', 0},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.typed));
    for (const auto poll : {pollKey, pollTypeAheadKey}) {
      screenState.keyLog.clear();
      fake.pushCharacters(std::u32string{c.typed});
      char target = 'x';
      EXPECT_EQ(poll(target), c.polled != 0);
      EXPECT_EQ(target, c.polled);
      EXPECT_EQ(screenState.keyLog, std::u32string{c.typed});
    }
  }
}

TEST_F(KeysTest, KeyLogKeepsTheFirstTwentyKeys) {
  fake.pushKeys("abcdefghijklmnopqrstuvwxyz");
  char c = 0;
  for (int i = 0; i < 26; ++i) ASSERT_TRUE(pollKey(c));
  EXPECT_EQ(screenState.keyLog, U"abcdefghijklmnopqrst");
  screenState.keyLog.erase_front();
  fake.pushKeys("1");
  pollKey(c);
  EXPECT_EQ(screenState.keyLog, U"bcdefghijklmnopqrst1");
}

TEST_F(KeysTest, BeepSoundsOnlyWhenEnabled) {
  beep(false);
  EXPECT_EQ(fake.bellCount, 0);
  beep(true);
  EXPECT_EQ(fake.bellCount, 1);
}

TEST_F(KeysTest, BlockingReadIsNotRecordedInTheLog) {
  fake.pushKeys("q");
  EXPECT_EQ(readKeyDirect(), 'q');
  EXPECT_TRUE(screenState.keyLog.empty());
}

TEST_F(KeysTest, BlockingReadPassesOverLettersCodePage437Lacks) {
  fake.pushCharacters(U"λЖÄ");
  EXPECT_EQ(readKeyDirect(), '\x8e');
  EXPECT_TRUE(screenState.keyLog.empty());
}
