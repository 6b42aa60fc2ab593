#pragma once
// Whole-file reading and replacing on host paths. A replaced file is never left half written:
// the new content goes to a temporary file in the same directory, is flushed to disk and only
// then takes the old file's place.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform {

IoCondition readWholeFile(const std::filesystem::path& path, std::string& content);
IoCondition replaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace platform
