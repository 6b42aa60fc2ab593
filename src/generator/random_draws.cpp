/*
 * Defines the one replaceable function pointer behind the generator's draws.
 */
#include "generator/random_draws.h"

DrawSource drawSource = platform::randomBelow;
