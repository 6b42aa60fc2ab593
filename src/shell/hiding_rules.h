#pragma once
// How the puzzles of this run hide their words, as the environment asks.

#include <optional>
#include <string>

#include "generator/puzzle.h"

// The rules MAZELOGRAF_DIRECTIONS and MAZELOGRAF_UNIQUE give; a value a variable does not take
// counts as unset.
HidingRules hidingRulesOfEnvironment();
// A message that names MAZELOGRAF_DIRECTIONS and the values it takes when its value is not one
// of them (MAZELOGRAF_UNIQUE is checked with the platform's switches).
std::optional<std::string> hidingRulesFault();
