// The main screens of the program as the display was asked to present them, cell by cell with
// their colours, against the copies kept in golden/: a change meant to leave the screens alone
// must leave these files alone too. Setting MAZELOGRAF_UPDATE_GOLDEN writes the copies afresh
// instead of comparing.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "program_test.h"

namespace {

std::string goldenPath(const std::string& name) {
  return std::string(MAZELOGRAF_SOURCE_DIR) + "/tests/shell/golden/" + name;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

class MainScreensTest : public ProgramTest {
 protected:
  // The characters, then the attribute of every cell as two hex digits, row by row.
  std::string screenDump() const {
    std::string dump = fake.presentedText() + "\n";
    for (int row = 1; row <= platform::screenRowCount; ++row) {
      for (int column = 1; column <= platform::screenColumnCount; ++column) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", fake.presentedAttributeAt(column, row));
        dump += hex;
      }
      dump += '\n';
    }
    return dump;
  }

  void compareWithGolden(const std::string& name, const std::string& actual) {
    const std::string path = goldenPath(name);
    if (std::getenv("MAZELOGRAF_UPDATE_GOLDEN")) {
      std::ofstream(path, std::ios::binary) << actual;
      return;
    }
    EXPECT_EQ(actual, readFile(path)) << "differs from " << path;
  }
};

TEST_F(MainScreensTest, ScreensMatchTheirGoldenCopies) {
  constexpr std::uint8_t f1 = 59;
  const struct {
    const char* name;
    const char* keys;
    bool wordList;  // F1 after the keys
  } screens[] = {
      {"drive_dialog", "", false},        {"main_menu", "\r\r", false},
      {"screen_puzzle", "\r\r1A", false}, {"word_list", "\r\r1A", true},
      {"solution", "\r\r1A\x1bY", false}, {"printer_puzzle", "\r\r2A", false},
      {"edit_menu", "\r\r3", false},      {"new_subject", "\r\r31", false},
      {"overview", "\r\r35", false},      {"configuration_menu", "\r\r4", false},
      {"layout_dialog", "\r\r41", false}, {"printer_dialog", "\r\r42", false},
      {"file_options", "\r\r43", false},  {"colours_dialog", "\r\r44", false},
      {"quit_question", "\r\r5", false},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.name);
    TearDown();  // each screen on a fresh copy of the samples
    SetUp();
    copySamples();
    fake.pushKeys(screen.keys);
    if (screen.wordList) fake.pushExtended(f1);
    EXPECT_FALSE(runProgramToEnd());
    EXPECT_TRUE(lastEnd.scriptExhausted);
    compareWithGolden(std::string(screen.name) + ".screen", screenDump());
    if (!fake.printed.empty())
      compareWithGolden(std::string(screen.name) + ".printout", fake.printed);
  }
}

}  // namespace
