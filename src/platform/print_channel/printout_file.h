#pragma once
// A printout's file replaced whole, with the reason of a failure in words a user reads.

#include <string>
#include <string_view>

#include "platform/files/files.h"

namespace platform {

// "Cannot write PATH: why", for a write of the file that failed with the condition.
std::string writeFailure(const std::string& path, IoCondition condition);

// True with "Cannot write PATH: it is a directory" as the failure when a directory stands at path.
bool directoryStandsAt(const std::string& path, std::string& failure);

// False with "Cannot write PATH: why" when the file could not be replaced; it then stands as it
// stood.
bool replacePrintoutFile(const std::string& path, std::string_view content, std::string& failure);

}  // namespace platform
