/*
 * Assigns a default-constructed state and undoes any scripted draw source.
 */
#include "generator/reset.h"

#include "generator/generator_state.h"
#include "generator/random_draws.h"

void resetGeneratorState() {
  generatorState = GeneratorState{};
  drawSource = platform::randomBelow;
}
