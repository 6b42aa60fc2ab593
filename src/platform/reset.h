#pragma once
// The platform as at start-up: a fresh keyboard and a blank screen memory. The random generator
// is left to the caller, who chooses its seed.

namespace platform {

void resetPlatformState();

}  // namespace platform
