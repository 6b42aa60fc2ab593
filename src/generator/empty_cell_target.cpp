// The empty-cell target is worked out in base-2 floating point with a 40-bit significand, every
// result rounded to nearest with halfway cases away from zero. A hundredth has no exact form
// there, so a percentage of 100 can leave one cell.

#include <cstdint>

#include "generator/generate.h"

namespace {

constexpr std::uint64_t lowestSignificand = std::uint64_t{1} << 39;
constexpr std::uint64_t significandLimit = std::uint64_t{1} << 40;

// A non-negative number: significand / 2^scale, the significand 0 or from 2^39 to 2^40 - 1.
struct Real40 {
  std::uint64_t significand = 0;
  int scale = 0;
};

Real40 normalised(std::uint64_t significand, int scale) {
  if (significand == significandLimit) return {lowestSignificand, scale - 1};
  return {significand, scale};
}

// numerator / denominator, rounded; both below 2^20.
Real40 quotient(std::uint64_t numerator, std::uint64_t denominator) {
  if (numerator == 0) return {};
  int scale = 0;
  while ((numerator << scale) / denominator < lowestSignificand) ++scale;
  while ((numerator << scale) / denominator >= significandLimit) --scale;
  const std::uint64_t shifted = numerator << scale;
  std::uint64_t significand = shifted / denominator;
  if (2 * (shifted % denominator) >= denominator) ++significand;
  return normalised(significand, scale);
}

// value x factor, rounded; factor below 2^16.
Real40 product(Real40 value, std::uint64_t factor) {
  std::uint64_t exact = value.significand * factor;
  if (exact == 0) return {};
  int dropped = 0;
  while ((exact >> dropped) >= significandLimit) ++dropped;
  std::uint64_t significand = exact >> dropped;
  if (dropped > 0 && ((exact >> (dropped - 1)) & 1) != 0) ++significand;
  return normalised(significand, value.scale - dropped);
}

std::int64_t truncated(Real40 value) {
  if (value.scale >= 0) return static_cast<std::int64_t>(value.significand >> value.scale);
  return static_cast<std::int64_t>(value.significand << -value.scale);
}

}  // namespace

std::int16_t emptyCellTargetFor(int cellCount, int percentage) {
  // Neither can be negative in a valid configuration; the guard keeps the shifts defined.
  if (cellCount <= 0) return 0;
  if (percentage <= 0) return static_cast<std::int16_t>(cellCount);
  const Real40 kept = product(quotient(static_cast<std::uint64_t>(cellCount), 100),
                              static_cast<std::uint64_t>(percentage));
  return static_cast<std::int16_t>(cellCount - truncated(kept));
}
