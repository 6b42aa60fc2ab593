#pragma once
// The codes the key poll delivers, the one table of them: the character of a key that has one,
// and for a key without a character 0 and then its scan code.

#include <cstdint>

namespace platform {

// Characters of the keys that the dialogs treat apart.
namespace character {
inline constexpr std::uint8_t backspace = 8, tab = 9, enter = 13, ctrlX = 24, escape = 27,
                              del = 127;
}

// Scan codes of the keys without a character.
namespace scan {
inline constexpr std::uint8_t f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64, f7 = 65,
                              f8 = 66, f9 = 67, f10 = 68, home = 71, up = 72, pageUp = 73,
                              left = 75, right = 77, end = 79, down = 80, pageDown = 81,
                              insert = 82, del = 83, ctrlLeft = 115, ctrlRight = 116, ctrlEnd = 117,
                              ctrlPageDown = 118, ctrlHome = 119, ctrlPageUp = 132;
}

}  // namespace platform
