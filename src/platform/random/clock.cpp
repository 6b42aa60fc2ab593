#include "platform/random/clock.h"

#include <chrono>

namespace platform {
namespace {

Clock* installed = nullptr;

}  // namespace

std::uint64_t systemClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

void installClock(Clock& clock) { installed = &clock; }

Clock& installedClock() { return *installed; }

}  // namespace platform
