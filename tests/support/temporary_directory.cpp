/*
 * Has mkdtemp create a directory of a unique name, which it writes over the X's in the pattern's
 * own buffer.
 */
#include "support/temporary_directory.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

std::filesystem::path makeTemporaryDirectory(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  return pattern;
}
