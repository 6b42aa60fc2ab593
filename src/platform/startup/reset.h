#pragma once
// The platform as at start-up: a fresh keyboard, a blank screen memory, and no directory cleared
// of stale temporary files yet. The random generator is left to the caller, who chooses its seed.

namespace platform {

void resetPlatformState();

}  // namespace platform
