/*
 * Looks up environment variables, giving the same empty string for an unset variable and an empty
 * one.
 */
#include "platform/files/environment_value.h"

#include <cstdlib>

namespace platform {

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace platform
