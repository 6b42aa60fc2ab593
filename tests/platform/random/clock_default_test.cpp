// Before a test installs a fake, the clock is the system's: a run that never installs one, as
// the benchmarks do, waits and measures with it. Run in a fresh process, where nothing is
// installed yet.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/random/clock.h"

namespace {

TEST(ClockDeathTest, TheSystemClockIsInstalledFromTheStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(dynamic_cast<platform::SystemClock*>(&platform::installedClock()) ? 0 : 1),
              testing::ExitedWithCode(0), "");
}

}  // namespace
