#include "platform/random/clock.h"

#include <time.h>

#include <chrono>

namespace platform {
namespace {

SystemClock systemClock;
Clock* installed = &systemClock;

}  // namespace

std::uint64_t systemClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

std::uint64_t systemSteadyMilliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// One nanosleep, not resumed after a signal, so that an ending signal is seen at once.
void systemPauseMilliseconds(int milliseconds) {
  const timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
  ::nanosleep(&pause, nullptr);
}

void installClock(Clock& clock) { installed = &clock; }

Clock& installedClock() { return *installed; }

}  // namespace platform
