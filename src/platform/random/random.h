#pragma once
// The program's one pseudo-random generator: our own, so that a seed gives the same puzzle on
// every machine, with exactly uniform bounded draws.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

void seedRandom(std::uint64_t seed);
// The seed from MAZELOGRAF_SEED when it holds a decimal number, otherwise from the clock.
std::uint64_t startupSeed();
// A seed as MAZELOGRAF_SEED gives it: decimal digits alone, within 64 bits.
std::optional<std::uint64_t> parseSeed(std::string_view text);
// A whole number from 0 to n - 1 from the seeded generator, exactly uniform; 0 when n < 1.
int seededBelow(int n);

// Where the draws come from: the seeded generator unless a test installed draws of its own.
class RandomDraws {
 public:
  virtual ~RandomDraws() = default;
  // A whole number from 0 to n - 1.
  virtual int below(int n) = 0;
};

class SeededDraws final : public RandomDraws {
 public:
  int below(int n) override { return seededBelow(n); }
};

void installRandomDraws(RandomDraws& draws);
void installSeededDraws();
// A whole number from 0 to n - 1 from the installed draws.
int randomBelow(int n);

}  // namespace platform
