#pragma once
// Small drawing pieces shared by the subject screens.

#include <cstddef>
#include <string>
#include <string_view>

// The text followed by blanks and cut to exactly `width` characters.
std::string fittedText(std::string_view text, std::size_t width);
void useTextForeground();
void useMarkedForeground();
