#pragma once
// A file named on the command line, read whole: a host path, or standard input for "-".

#include <optional>
#include <string>

namespace platform {

// The file's bytes; empty, with the reason in `failure`, when it cannot be read.
std::optional<std::string> readInputFile(const std::string& path, std::string& failure);

}  // namespace platform
