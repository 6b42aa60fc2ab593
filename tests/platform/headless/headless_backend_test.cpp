// A run without a terminal never waits for a key that cannot come: it ends at once, saying why.
// A look for keys typed ahead, which the word list editor makes between its steps, finds none.

#include "platform/headless/headless_backend.h"

#include <gtest/gtest.h>

#include "platform/keys/key_poll.h"
#include "platform/keys/keyboard.h"
#include "platform/screen/display.h"

namespace {

TEST(HeadlessBackendDeathTest, AWaitForAKeyEndsTheRunWithExitCodeOne) {
  platform::HeadlessBackend headless;
  EXPECT_EXIT(headless.readKey(-1), testing::ExitedWithCode(1), "needs a terminal");
  EXPECT_EXIT(headless.readKey(20), testing::ExitedWithCode(1), "needs a terminal");
}

TEST(HeadlessBackendDeathTest, ALoopThatPollsUntilAKeyComesEndsTheRunToo) {
  platform::HeadlessBackend headless;
  platform::installDisplay(headless);
  platform::installKeyboard(headless);
  EXPECT_EXIT(
      {
        while (platform::directConsoleInput() == platform::ConsoleKey{}) {
        }
      },
      testing::ExitedWithCode(1), "needs a terminal");
}

TEST(HeadlessBackend, ALookForKeysTypedAheadFindsNone) {
  platform::HeadlessBackend headless;
  EXPECT_EQ(headless.readKey(0), std::nullopt);
  platform::installDisplay(headless);
  platform::installKeyboard(headless);
  EXPECT_EQ(platform::typeAheadConsoleInput(), platform::ConsoleKey{});
}

}  // namespace
