// A service of the platform whose real side lives above it, used before anything was installed,
// ends the program naming what is missing instead of following a null pointer. Each case runs in
// a fresh process, where nothing is installed yet.

#include <gtest/gtest.h>

#include <functional>

#include "platform/keys/keyboard.h"
#include "platform/print_job/printer.h"
#include "platform/screen/display.h"

namespace {

TEST(UninstalledServiceDeathTest, EndsTheRunNamingTheService) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* message;
    std::function<void()> use;
  };
  const Case cases[] = {
      {"no keyboard was installed \\(platform::installKeyboard\\)",
       [] { platform::installedKeyboard(); }},
      {"no display was installed \\(platform::installDisplay\\)",
       [] { platform::installedDisplay(); }},
      {"no printer was installed \\(platform::installPrinter\\)",
       [] { platform::installedPrinter(); }},
  };
  for (const Case& c : cases) EXPECT_DEATH(c.use(), c.message);
}

}  // namespace
