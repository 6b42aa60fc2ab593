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
// A whole number from 0 to n - 1, exactly uniform; 0 when n < 1.
int randomBelow(int n);

}  // namespace platform
