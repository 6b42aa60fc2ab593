// Reads of another folder's record, a const reference among them: no fault.
#include "alpha/alpha_state.h"

int total() {
  const AlphaState& view = alphaState;
  const int* first = alphaState.items.empty() ? nullptr : &alphaState.items[0];
  return view.count + alphaState.count + static_cast<int>(alphaState.items.size()) +
         (first ? *first : 0);
}
