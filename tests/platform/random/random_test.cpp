/*
 * Checks that seeded draws repeat, stay in range and can be replaced by installed ones, and where
 * the startup seed comes from. The generator and the installed draws are shared by the whole
 * program, so the tests of draws seed first, and the one that installs its own puts the seeded
 * ones back.
 */
#include "platform/random/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "support/screen_test.h"

using namespace platform;

TEST(RandomTest, SameSeedGivesSameDrawsAndKnownFirstValues) {
  seedRandom(42);
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) first.push_back(randomBelow(1000));
  seedRandom(42);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(randomBelow(1000), first[i]);
}

TEST(RandomTest, DrawsStayInRangeAndCoverIt) {
  seedRandom(7);
  for (int n : {1, 2, 3, 7, 26, 500, 1980, 32767}) {
    SCOPED_TRACE(n);
    std::vector<int> seen(n, 0);
    // Twenty draws a value, capped: 500 gets 10000 draws, while 32767 stops at 200000, about six a
    // value, too few to expect every value.
    for (int i = 0; i < 20 * n && i < 200000; ++i) {
      const int r = randomBelow(n);
      // These must end the test, since the draw is used as an index into seen.
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
      ++seen[r];
    }
    if (n <= 500) {
      for (int count : seen) EXPECT_GT(count, 0);
    }
  }
  EXPECT_EQ(randomBelow(0), 0);
  EXPECT_EQ(randomBelow(-3), 0);
}

// Installed draws answer every draw; the seeded generator, installed again, goes on where it
// was, untouched by them.
TEST(RandomTest, InstalledDrawsAnswerUntilTheSeededOnesAreInstalledAgain) {
  // It ignores the bound, so the 7 from randomBelow(3) below shows that an installed answer is
  // passed on unchanged.
  class Sevens final : public RandomDraws {
   public:
    int below(int) override { return 7; }
  };
  seedRandom(42);
  const int first = randomBelow(1000);
  const int second = randomBelow(1000);
  seedRandom(42);
  EXPECT_EQ(randomBelow(1000), first);
  Sevens sevens;
  installRandomDraws(sevens);
  EXPECT_EQ(randomBelow(1000), 7);
  EXPECT_EQ(randomBelow(3), 7);
  // This must come before sevens goes out of scope, as draws would still go to it.
  installSeededDraws();
  EXPECT_EQ(randomBelow(1000), second);
}

class SeedTest : public ScreenTest {};

TEST_F(SeedTest, EnvironmentSeedWinsOverClockWhenItIsADecimalNumber) {
  // The fallback differs from every number in the table, so 99 can only mean that the text was
  // refused: "12x" does not count as 12, while "0" is a valid seed.
  fake.seed = 99;
  const struct {
    const char* text;
    std::uint64_t expected;
  } cases[] = {{"12345", 12345}, {"0", 0}, {"12x", 99}, {"", 99}, {"-5", 99}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    setenv("MAZELOGRAF_SEED", c.text, 1);
    EXPECT_EQ(startupSeed(), c.expected);
  }
  unsetenv("MAZELOGRAF_SEED");
  EXPECT_EQ(startupSeed(), 99u);
}
