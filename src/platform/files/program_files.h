#pragma once
// Files that come with the program, such as its printing module and its data: beside the program
// in a build, or in a directory of the prefix it was installed to, given relative to the
// program's own directory.

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

// The two places a file of the program may be, in the order to look: beside the program, then in
// `fromProgram` (relative to the program's directory).
std::vector<std::filesystem::path> placesOfProgramFile(std::string_view name,
                                                       std::string_view fromProgram);

}  // namespace platform
