/*
 * Resets alpha's count through restart(), without naming alphaState itself.
 */
#include "beta/inline_write.h"

void again() { restart(); }
