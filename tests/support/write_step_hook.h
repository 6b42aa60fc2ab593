#pragma once
// A function that tests put before each step of every file written, as the platform's write
// steps: it may end the run there as a kill would, or return a condition to fail the write with.
// An empty function puts the host's steps back.

#include <functional>

#include "platform/files/atomic_file.h"

namespace platform {

using WriteStepHook = std::function<IoCondition(WriteStep)>;
void setWriteStepHook(WriteStepHook hook);

}  // namespace platform
