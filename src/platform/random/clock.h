#pragma once
// Where the seed of a run comes from when the user names none, and how long a wait has gone on;
// the real side: the system clock.

#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t clockSeed() = 0;
  // A time in milliseconds that only ever grows, for measuring waits.
  virtual std::uint64_t steadyMilliseconds() = 0;
  // Lets the time go by; a signal may end the pause early.
  virtual void pauseMilliseconds(int milliseconds) = 0;
};

// The system clock in nanoseconds.
std::uint64_t systemClockSeed();
std::uint64_t systemSteadyMilliseconds();
void systemPauseMilliseconds(int milliseconds);

class SystemClock final : public Clock {
 public:
  std::uint64_t clockSeed() override { return systemClockSeed(); }
  std::uint64_t steadyMilliseconds() override { return systemSteadyMilliseconds(); }
  void pauseMilliseconds(int milliseconds) override { systemPauseMilliseconds(milliseconds); }
};

// The clock in use: the system clock unless a test installed its fake.
void installClock(Clock& clock);
Clock& installedClock();

}  // namespace platform
