#include "platform/backend.h"

namespace platform {
namespace {
Backend* installed = nullptr;
}

void installBackend(Backend& b) { installed = &b; }

Backend& backend() { return *installed; }

}  // namespace platform
