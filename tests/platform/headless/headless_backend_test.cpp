// A run without a terminal never waits for a key that cannot come: it ends at once, saying why.

#include "platform/headless/headless_backend.h"

#include <gtest/gtest.h>

namespace {

TEST(HeadlessBackendDeathTest, AWaitForAKeyEndsTheRunWithExitCodeOne) {
  platform::HeadlessBackend headless;
  EXPECT_EXIT(headless.readKey(-1), testing::ExitedWithCode(1), "needs a terminal");
  EXPECT_EXIT(headless.readKey(0), testing::ExitedWithCode(1), "needs a terminal");
}

}  // namespace
