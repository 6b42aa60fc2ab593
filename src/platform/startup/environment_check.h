#pragma once
// The environment variables that take only certain values, checked once at start-up so that a
// mistyped value is reported instead of quietly ignored. An empty value counts as unset.

#include <optional>
#include <string>

namespace platform {

// The first such variable whose value is outside what it takes, as a message that names it and
// the values it takes; empty when all are fine.
std::optional<std::string> environmentFault();

}  // namespace platform
