/*
 * Replaces the whole generator state, puzzle and candidates included, with a default-constructed
 * one.
 */
#include "generator/reset.h"

#include "generator/generator_state.h"

void resetGeneratorState() { generatorState = GeneratorState{}; }
