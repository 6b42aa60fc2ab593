/*
 * Defines the one hook table shared by the generation steps.
 */
#include "generator/generator_hooks.h"

GeneratorHooks generatorHooks;
