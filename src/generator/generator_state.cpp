/*
 * Defines the single record that choosing, placement and sorting share.
 */
#include "generator/generator_state.h"

GeneratorState generatorState;
