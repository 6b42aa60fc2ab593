/*
 * Turns a 64-bit seed into a repeatable stream and takes bounded whole numbers from it. seedRandom
 * fills the one shared state, and each seeded draw moves it on. startupSeed only chooses a seed;
 * it takes effect when passed to seedRandom.
 */
#include "platform/random/random.h"

#include <charconv>
#include <cstdlib>

#include "platform/random/clock.h"

namespace platform {
namespace {

// xoshiro256**, seeded through splitmix64: fast, well tested, and the same on every machine.
struct Generator {
  // The state must not be all zeros, or next would return zero forever.
  std::uint64_t s[4] = {1, 2, 3, 4};

  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::uint64_t next() {
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    // Taken before s[1] changes below; the order of these steps fixes the sequence a seed gives.
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
  }
};

Generator generator;
SeededDraws seededDraws;
RandomDraws* installedDraws = &seededDraws;

// Advances x through the reference, so four calls in a row fill the state with different words.
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

void seedRandom(std::uint64_t seed) {
  for (auto& word : generator.s) word = splitmix(seed);
}

std::uint64_t startupSeed() {
  if (const char* text = std::getenv("MAZELOGRAF_SEED")) {
    if (const std::optional<std::uint64_t> seed = parseSeed(text)) return *seed;
  }
  return installedClock().clockSeed();
}

std::optional<std::uint64_t> parseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and reports overflow as an error; "12a" stops at the a, so rest
  // differs from end.
  const auto [rest, error] = std::from_chars(text.data(), end, seed);
  if (error != std::errc() || rest != end || text.empty()) return std::nullopt;
  return seed;
}

void installRandomDraws(RandomDraws& draws) { installedDraws = &draws; }

void installSeededDraws() { installedDraws = &seededDraws; }

// The seeded draws called directly: the generator draws often.
int randomBelow(int n) {
  return installedDraws == &seededDraws ? seededBelow(n) : installedDraws->below(n);
}

int seededBelow(int n) {
  if (n < 1) return 0;
  // Multiply-and-shift with rejection of the biased low products: exactly uniform.
  const auto bound = static_cast<std::uint32_t>(n);
  std::uint64_t product = (generator.next() >> 32) * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    // This is 2^32 mod n. For n = 6 it is 4, so products whose low half is 0 to 3 are drawn again.
    const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
    while (low < threshold) {
      product = (generator.next() >> 32) * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  // A 32-bit draw times n stays below n * 2^32, so the high half is at most n - 1.
  return static_cast<int>(product >> 32);
}

}  // namespace platform
