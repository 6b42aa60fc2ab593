#pragma once
// Small drawing pieces shared by the subject screens.

#include <cstddef>
#include <string>
#include <string_view>

// Stores the window in the request fields and opens it.
void openSubjectWindow(int left, int top, int right, int bottom, int style, std::string_view title,
                       std::string_view footer);
// Writes the text at (column, row) of the active region in the current colours.
void writeAtCell(int column, int row, std::string_view text);
// The text followed by blanks and cut to exactly `width` characters.
std::string fittedText(std::string_view text, std::size_t width);
void useTextForeground();
void useMarkedForeground();
