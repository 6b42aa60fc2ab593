/*
 * Builds candidate paths from the running executable's own location, without checking that a file
 * exists at either.
 */
#include "platform/files/program_files.h"

#include <system_error>

namespace platform {

std::vector<std::filesystem::path> placesOfProgramFile(std::string_view name,
                                                       std::string_view fromProgram) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, both places are relative to the working directory.
  const fs::path directory = error ? fs::path(".") : program.parent_path();
  // Folds ".." by text alone: /usr/bin with ../share and x gives /usr/share/x.
  return {directory / name, (directory / fromProgram / name).lexically_normal()};
}

}  // namespace platform
