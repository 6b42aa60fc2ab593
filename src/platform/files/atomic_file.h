#pragma once
// Whole-file reading and replacing on host paths. A replaced file is never left half written:
// the new content goes to a temporary file in the same directory, is flushed to disk and only
// then takes the old file's place.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/files/files.h"

namespace platform {

// Reads a regular file (or the file a link leads to) whole; anything else is not a data file and
// is refused without waiting on it.
IoCondition readWholeFile(const std::filesystem::path& path, std::string& content);
// Replaces the file, or for a symbolic link the file it leads to, in that file's directory.
IoCondition replaceFile(const std::filesystem::path& path, std::string_view content);
// Writes a new file; a name that is taken already is never replaced (access denied).
IoCondition createNewFile(const std::filesystem::path& path, std::string_view content);

// The steps of writing a file, in their order.
enum class WriteStep { createTemporary, writeContent, flushContent, publish, flushDirectory };

// A test seam: when set, it is called before each step of every file written and may end the run
// there as a kill would, or return a condition to fail the write with, as if the host had
// reported it (ignored before flushDirectory, when the new file is in place already).
using WriteStepHook = std::function<IoCondition(WriteStep)>;
void setWriteStepHook(WriteStepHook hook);

}  // namespace platform
