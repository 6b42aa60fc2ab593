/*
 * Assigns to alpha's record directly, from a folder not listed as writer.
 */
#include "alpha/alpha_state.h"

void reset() { alphaState.count = 0; }
