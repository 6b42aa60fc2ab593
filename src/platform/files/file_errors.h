#pragma once
// Host errors (errno) as the conditions the disk error dialog names.

#include <filesystem>

#include "platform/files/files.h"

namespace platform {

// The condition for an error met on the file at path; a missing file is a missing path when its
// directory is missing too.
IoCondition conditionFromError(int error, const std::filesystem::path& path);

}  // namespace platform
