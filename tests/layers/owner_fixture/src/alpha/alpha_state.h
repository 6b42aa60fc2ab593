/*
 * Declares the record that alpha.cpp defines and other folders reach.
 */
#pragma once

#include <vector>

struct AlphaState {
  int count = 0;
  std::vector<int> items;
};
extern AlphaState alphaState;
