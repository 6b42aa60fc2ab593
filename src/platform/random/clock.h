#pragma once
// Where the seed of a run comes from when the user names none, and the real side: the system
// clock.

#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t clockSeed() = 0;
};

// The system clock in nanoseconds.
std::uint64_t systemClockSeed();

class SystemClock final : public Clock {
 public:
  std::uint64_t clockSeed() override { return systemClockSeed(); }
};

// The clock in use: the system clock, or a test's fake.
void installClock(Clock& clock);
Clock& installedClock();

}  // namespace platform
