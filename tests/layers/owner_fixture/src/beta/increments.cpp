/*
 * Changes alpha's count by a postfix increment instead of an assignment.
 */
#include "alpha/alpha_state.h"

void count() { alphaState.count++; }
