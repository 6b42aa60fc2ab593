#pragma once
// Fresh directories for the tests' data, spools and drives.

#include <filesystem>
#include <string>

// A new empty directory PREFIX-XXXXXX in the system's temporary directory; throws when none can
// be made, so that no test works in a directory it did not get.
std::filesystem::path makeTemporaryDirectory(const std::string& prefix);
