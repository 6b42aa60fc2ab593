// The owner writes its record in every way.
#include "alpha/alpha_state.h"

AlphaState alphaState;

void changeAlpha() {
  alphaState.count = 1;
  ++alphaState.count;
  alphaState.items.push_back(1);
  int& held = alphaState.count;
  held = 0;
}
