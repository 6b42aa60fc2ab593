#pragma once
// Turns fuzz input into the lines a text file with that content gives.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"

inline std::vector<std::string> fuzzLines(const std::uint8_t* data, std::size_t size) {
  return platform::splitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
}
