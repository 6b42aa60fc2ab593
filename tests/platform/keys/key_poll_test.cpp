/*
 * Reads scripted keys through the polling and blocking calls and checks three things: how an
 * extended key is split in two, when the screen is presented, and when a poll may sleep. The fake
 * keyboard hands out the pushed keys in order and records each timeout and present, which the
 * tests compare before and after a read.
 */
#include "platform/keys/key_poll.h"

#include <gtest/gtest.h>

#include "platform/screen/program_end.h"
#include "support/screen_test.h"

using namespace platform;

class KeyPollTest : public ScreenTest {};

TEST_F(KeyPollTest, ExtendedKeyArrivesAsZeroThenScanCode) {
  fake.pushExtended(scan::up);
  fake.pushKeys("a");
  // This first half of the up key equals the answer for no key at all; only the next read, with
  // 72, tells them apart.
  EXPECT_EQ(directConsoleInput(), ConsoleKey{});
  EXPECT_EQ(directConsoleInput(), (ConsoleKey{72, 0}));
  EXPECT_EQ(directConsoleInput(), (ConsoleKey{'a', U'a'}));
  EXPECT_EQ(directConsoleInput(), ConsoleKey{}) << "no key waiting";
}

TEST_F(KeyPollTest, BlockingReadGivesZeroThenScanCodeAndEndsRunWhenScriptIsEmpty) {
  fake.pushExtended(scan::ctrlPageUp);
  EXPECT_EQ(readKeyBlocking(), 0);
  EXPECT_EQ(readKeyBlocking(), 132);
  // With both halves read the script is empty, so the read ends the run, and scriptExhausted tells
  // this end from one made by endProgram.
  EXPECT_FALSE(run([] { readKeyBlocking(); }));
  EXPECT_TRUE(lastEnd.scriptExhausted);
}

TEST_F(KeyPollTest, ScreenIsPresentedBeforeAKeyIsReadOnlyWhenItChanged) {
  fake.pushKeys("ab");
  directConsoleInput();
  const int presents = fake.presentCount;
  directConsoleInput();
  EXPECT_EQ(fake.presentCount, presents);
  writeText("x");
  directConsoleInput();
  EXPECT_EQ(fake.presentCount, presents + 1);
}

TEST_F(KeyPollTest, PollsBetweenDrawingStepsNeverWait) {
  fake.emptyPollLimit = 1 << 30;
  for (int i = 0; i < 1000; ++i) {
    gotoXY(1, 1);
    // The letter alternates, y for 0 and x for 1, so that every pass really changes a cell.
    writeText(i % 2 ? "x" : "y");
    directConsoleInput();
    ASSERT_EQ(fake.lastReadTimeoutMs, 0) << "poll " << i;
  }
}

TEST_F(KeyPollTest, AProgramPollingInVainWithoutDrawingComesToWaitBetweenPolls) {
  fake.emptyPollLimit = 1 << 30;
  int polls = 0;
  while (fake.lastReadTimeoutMs == 0) {
    directConsoleInput();
    ++polls;
  }
  EXPECT_GT(polls, 1) << "the first empty poll never waits";
  EXPECT_GT(fake.lastReadTimeoutMs, 0);
}

TEST_F(KeyPollTest, TypeAheadPollsNeverWaitHoweverSlowTheMachine) {
  fake.emptyPollLimit = 1 << 30;
  fake.readStallMs = 2;  // ten polls in vain take longer than a waiting loop waits before sleeping
  for (int i = 0; i < 10; ++i) typeAheadConsoleInput();
  EXPECT_EQ(fake.longestReadTimeoutMs, 0);
  // Ordinary polls now run until one waits, so the last check starts from a nonzero timeout and
  // can fail.
  fake.readStallMs = 0;
  while (fake.lastReadTimeoutMs == 0) directConsoleInput();
  typeAheadConsoleInput();
  EXPECT_EQ(fake.lastReadTimeoutMs, 0) << "not even right after a waiting loop slept";
}

TEST_F(KeyPollTest, EndProgramEndsTheRunWithCodeAndMessage) {
  EXPECT_FALSE(run([] { endProgram(0, "bye"); }));
  EXPECT_FALSE(lastEnd.scriptExhausted);
  EXPECT_EQ(lastEnd.exitCode, 0);
  EXPECT_EQ(lastEnd.message, "bye");
}
