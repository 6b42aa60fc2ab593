#pragma once
// The printer error window: why the printout did not reach the printer, whole, wrapped over as
// many lines as it needs.

#include <string>
#include <string_view>
#include <vector>

// The reason in lines of at most `width` plain characters, broken between words where it can.
std::vector<std::u32string> wrappedReason(std::string_view reason, std::size_t width);

// Throws away the keys typed while the printout went out, shows the window and waits for a key
// typed after it appeared.
void showPrinterFailure(std::string_view reason);
