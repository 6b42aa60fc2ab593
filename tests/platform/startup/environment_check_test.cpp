/*
 * Checks that environmentFault accepts or refuses the values of five environment variables, and
 * that a refusal names the variable and what it takes. The variables belong to the whole process,
 * so the fixture unsets them around each test and the table test does so again before each row.
 * The expected messages are compared in full, so a change of wording has to be made here too.
 */
#include "platform/startup/environment_check.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace {

class EnvironmentCheckTest : public ::testing::Test {
 protected:
  // Clears before the test as well, since the shell that starts the tests may have set one of
  // these variables.
  void SetUp() override { TearDown(); }
  void TearDown() override {
    unsetenv("MAZELOGRAF_SEED");
    unsetenv("MAZELOGRAF_PRINTER_CHARSET");
    unsetenv("MAZELOGRAF_ANSWER_KEY");
    unsetenv("MAZELOGRAF_PDF_LAYOUT");
    unsetenv("MAZELOGRAF_PRINT_SERVER_WAIT");
  }
};

TEST_F(EnvironmentCheckTest, ValuesOutsideWhatAVariableTakesAreNamedWithTheValuesItTakes) {
  const std::string seedFault = "MAZELOGRAF_SEED takes a decimal number up to 18446744073709551615";
  const std::string charsetFault = "MAZELOGRAF_PRINTER_CHARSET takes utf-8 or cp437";
  const std::string keyFault = "MAZELOGRAF_ANSWER_KEY takes 1 or 0";
  const std::string layoutFault = "MAZELOGRAF_PDF_LAYOUT takes printout or worksheet";
  const std::string waitFault =
      "MAZELOGRAF_PRINT_SERVER_WAIT takes a number of seconds from 0.1 to 3600, with at most "
      "three decimals";
  struct Case {
    const char* variable;
    const char* value;
    std::string fault;  // empty: the value is taken
  };
  // The rules differ between variables: the charset ignores case, so Cp437 passes, but the layout
  // does not, so Worksheet fails. Leading zeros pass for the seed (007) but not for the answer key
  // (01). The seed's limit is 2^64 - 1, tried at the limit and one above it.
  const Case cases[] = {
      {"MAZELOGRAF_SEED", "7", ""},
      {"MAZELOGRAF_SEED", "007", ""},
      {"MAZELOGRAF_SEED", "18446744073709551615", ""},
      {"MAZELOGRAF_SEED", "", ""},  // empty counts as unset
      {"MAZELOGRAF_SEED", "18446744073709551616", seedFault},
      {"MAZELOGRAF_SEED", "-1", seedFault},
      {"MAZELOGRAF_SEED", "+5", seedFault},
      {"MAZELOGRAF_SEED", " 5", seedFault},
      {"MAZELOGRAF_SEED", "5 ", seedFault},
      {"MAZELOGRAF_SEED", "0x10", seedFault},
      {"MAZELOGRAF_SEED", "seven", seedFault},
      {"MAZELOGRAF_PRINTER_CHARSET", "utf-8", ""},
      {"MAZELOGRAF_PRINTER_CHARSET", "UTF-8", ""},
      {"MAZELOGRAF_PRINTER_CHARSET", "Cp437", ""},
      {"MAZELOGRAF_PRINTER_CHARSET", "", ""},
      {"MAZELOGRAF_PRINTER_CHARSET", "utf8", charsetFault},
      {"MAZELOGRAF_PRINTER_CHARSET", "latin1", charsetFault},
      {"MAZELOGRAF_PRINTER_CHARSET", "cp4370", charsetFault},
      {"MAZELOGRAF_ANSWER_KEY", "1", ""},
      {"MAZELOGRAF_ANSWER_KEY", "0", ""},
      {"MAZELOGRAF_ANSWER_KEY", "", ""},
      {"MAZELOGRAF_ANSWER_KEY", "yes", keyFault},
      {"MAZELOGRAF_ANSWER_KEY", "01", keyFault},
      {"MAZELOGRAF_ANSWER_KEY", "2", keyFault},
      {"MAZELOGRAF_PDF_LAYOUT", "printout", ""},
      {"MAZELOGRAF_PDF_LAYOUT", "worksheet", ""},
      {"MAZELOGRAF_PDF_LAYOUT", "", ""},
      {"MAZELOGRAF_PDF_LAYOUT", "Worksheet", layoutFault},
      {"MAZELOGRAF_PDF_LAYOUT", "pupil", layoutFault},
      {"MAZELOGRAF_PRINT_SERVER_WAIT", "0.5", ""},
      {"MAZELOGRAF_PRINT_SERVER_WAIT", "", ""},
      {"MAZELOGRAF_PRINT_SERVER_WAIT", "0", waitFault},
      {"MAZELOGRAF_PRINT_SERVER_WAIT", "10s", waitFault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variable) + "=\"" + c.value + "\"");
    // A bad value left from the row before would still be reported: the last seed row, "seven",
    // would spoil the charset rows that follow.
    TearDown();
    setenv(c.variable, c.value, 1);
    // No fault becomes an empty string here, which matches the empty entry in the table.
    EXPECT_EQ(platform::environmentFault().value_or(""), c.fault);
  }
}

TEST_F(EnvironmentCheckTest, UnsetVariablesAreFine) { EXPECT_FALSE(platform::environmentFault()); }

}  // namespace
