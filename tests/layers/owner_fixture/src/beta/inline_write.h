#pragma once
// A write in an inline function of a header, by a file that does not name the record itself.
#include "alpha/alpha_state.h"

inline void restart() { alphaState.count = 0; }
