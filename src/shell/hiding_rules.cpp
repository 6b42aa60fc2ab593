/*
 * Reads the hiding rules from the environment: hidingRulesOfEnvironment keeps the default
 * directions when the text does not parse, and hidingRulesFault parses the same text again to turn
 * such a value into a message.
 */
#include "shell/hiding_rules.h"

#include "platform/files/environment_value.h"

namespace {

constexpr const char* directionsVariable = "MAZELOGRAF_DIRECTIONS";

}  // namespace

HidingRules hidingRulesOfEnvironment() {
  HidingRules rules;
  const std::string directions = platform::environmentValue(directionsVariable);
  if (const std::optional<DirectionSet> named = parseDirectionSet(directions))
    rules.directions = *named;
  rules.eachWordOnce = platform::environmentValue("MAZELOGRAF_UNIQUE") == "1";
  return rules;
}

std::optional<std::string> hidingRulesFault() {
  const std::string directions = platform::environmentValue(directionsVariable);
  // An empty value is no fault; it leaves the default directions in force.
  if (directions.empty() || parseDirectionSet(directions)) return std::nullopt;
  return std::string(directionsVariable) + " takes " + directionSetValues;
}
