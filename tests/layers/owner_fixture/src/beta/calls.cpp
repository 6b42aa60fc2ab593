/*
 * Changes alpha's record through a member call, without any assignment.
 */
#include "alpha/alpha_state.h"

void add() { alphaState.items.push_back(2); }
