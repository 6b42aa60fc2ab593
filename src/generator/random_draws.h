#pragma once
// Every random draw of the generator goes through here, so that a test can script the draws.

#include "platform/random/random.h"

using DrawSource = int (*)(int n);
// A whole number from 0 to n - 1; platform::randomBelow outside tests.
extern DrawSource drawSource;

inline int drawBelow(int n) { return drawSource(n); }
// A random index from 1 to n.
inline int drawIndex(int n) { return drawSource(n) + 1; }
