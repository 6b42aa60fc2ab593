// A folder that the listing names as a writer of the record.
#include "alpha/alpha_state.h"

void clear() { alphaState.items.clear(); }
