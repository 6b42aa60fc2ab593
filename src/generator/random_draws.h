#pragma once
// The generator's random draws, as the platform's installed draws give them.

#include "platform/random/random.h"

// A whole number from 0 to n - 1.
inline int drawBelow(int n) { return platform::randomBelow(n); }
// A random index from 1 to n.
inline int drawIndex(int n) { return platform::randomBelow(n) + 1; }
