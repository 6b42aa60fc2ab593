/*
 * Walks a table that pairs a variable's name with a test and the wording of its accepted values,
 * and turns the first failed test into a message. Seed and server wait are tested by parsing them,
 * the rest by comparing text here.
 */
#include "platform/startup/environment_check.h"

#include <strings.h>

#include <string_view>

#include "platform/files/environment_value.h"
#include "platform/print_channel/printer_channel.h"
#include "platform/random/random.h"

namespace platform {

namespace {

bool isSeed(std::string_view value) { return parseSeed(value).has_value(); }

bool isCharset(std::string_view value) {
  // strcasecmp needs a terminated string, which a view does not promise; UTF-8 and Cp437 pass too.
  const std::string text(value);
  return ::strcasecmp(text.c_str(), "utf-8") == 0 || ::strcasecmp(text.c_str(), "cp437") == 0;
}

bool isSwitch(std::string_view value) { return value == "1" || value == "0"; }

bool isPdfLayout(std::string_view value) { return value == "printout" || value == "worksheet"; }

bool isServerWait(std::string_view value) { return parseServerWait(value).has_value(); }

struct RestrictedVariable {
  const char* name;
  // Called with non-empty values only.
  bool (*takes)(std::string_view value);
  // Message text only: the test above decides, so change both together.
  const char* values;
};

constexpr RestrictedVariable restrictedVariables[] = {
    {"MAZELOGRAF_SEED", isSeed, "a decimal number up to 18446744073709551615"},
    {"MAZELOGRAF_PRINTER_CHARSET", isCharset, "utf-8 or cp437"},
    {"MAZELOGRAF_ANSWER_KEY", isSwitch, "1 or 0"},
    {"MAZELOGRAF_UNIQUE", isSwitch, "1 or 0"},
    {"MAZELOGRAF_PDF_LAYOUT", isPdfLayout, "printout or worksheet"},
    {"MAZELOGRAF_PRINT_SERVER_WAIT", isServerWait,
     "a number of seconds from 0.1 to 3600, with at most three decimals"},
};

}  // namespace

std::optional<std::string> environmentFault() {
  for (const RestrictedVariable& variable : restrictedVariables) {
    const std::string value = environmentValue(variable.name);
    if (!value.empty() && !variable.takes(value)) {
      // MAZELOGRAF_UNIQUE=yes gives "MAZELOGRAF_UNIQUE takes 1 or 0"; later rows are then not
      // looked at.
      return std::string(variable.name) + " takes " + variable.values;
    }
  }
  return std::nullopt;
}

}  // namespace platform
