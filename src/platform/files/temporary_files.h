#pragma once
// The temporary files that a replacement writes its new content to, named after the file and the
// writer's process id (".NAME.EXT.mazelograf-PID-XXXXXX"), so that those of a writer that was
// killed can be told apart and removed, and nothing else ever is.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The pattern for mkostemp of a temporary file beside the target, for this process.
std::string temporaryPattern(const std::filesystem::path& target);
// The process id in one of our temporary names; 0 for any other name.
long writerOfTemporaryName(std::string_view name);
// Removes the temporary files in the directory whose writers are gone: at the run's first write
// there all of them, at every later one those that have not changed for a minute.
void removeStaleTemporaries(const std::filesystem::path& directory);
// A new run: at its first write in a directory, names with this process's id are left over too.
void forgetSweptDirectories();

}  // namespace platform
