#pragma once
// How the puzzles of this run hide their words, as the environment asks.

#include <optional>
#include <string>

#include "generator/puzzle.h"

// The rules MAZELOGRAF_DIRECTIONS gives; a value it does not take counts as unset.
HidingRules hidingRulesOfEnvironment();
// A message that names the variable and the values it takes when its value is not one of them.
std::optional<std::string> hidingRulesFault();
