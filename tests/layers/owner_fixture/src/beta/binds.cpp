/*
 * Hands out a non-const pointer, through which callers could change alpha's count.
 */
#include "alpha/alpha_state.h"

int* counter() { return &alphaState.count; }
