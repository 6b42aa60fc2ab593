#include "platform/backend.h"

#include <chrono>

namespace platform {
namespace {
Backend* installed = nullptr;
}

void installBackend(Backend& b) { installed = &b; }

Backend& backend() { return *installed; }

std::uint64_t systemClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace platform
