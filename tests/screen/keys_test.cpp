#include "screen/keys.h"

#include <gtest/gtest.h>

#include "platform/keys/key_codes.h"
#include "screen/screen_state.h"
#include "support/screen_test.h"

class KeysTest : public ScreenTest {};

TEST_F(KeysTest, PollWithoutKeyReturnsFalseAndZero) {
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
    EXPECT_EQ(screenState.keyLog, "H");
  }
}

TEST_F(KeysTest, KeyLogKeepsTheFirstTwentyKeys) {
  fake.pushKeys("abcdefghijklmnopqrstuvwxyz");
  char c = 0;
  for (int i = 0; i < 26; ++i) ASSERT_TRUE(pollKey(c));
  EXPECT_EQ(screenState.keyLog, "abcdefghijklmnopqrst");
  screenState.keyLog.erase_front();
  fake.pushKeys("1");
  pollKey(c);
  EXPECT_EQ(screenState.keyLog, "bcdefghijklmnopqrst1");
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
