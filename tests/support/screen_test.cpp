/*
 * Gives each test a clean program state and a temporary directory that stands for drive C:, and
 * removes the directory afterwards. SetUp installs the fake backend, resets the platform, settings
 * and screen states, and then names the new directory in MAZELOGRAF_DRIVE_C. The file helpers work
 * on that directory directly, past the program's own file code.
 */
#include "support/screen_test.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/random/random.h"
#include "platform/screen/text_screen.h"
#include "platform/startup/reset.h"
#include "screen/reset.h"
#include "screen/screen_state.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "support/temporary_directory.h"

namespace fs = std::filesystem;

void ScreenTest::SetUp() {
  fake = platform::FakeBackend{};
  platform::installBackend(fake);
  platform::resetPlatformState();
  // A fixed seed gives every test the same random sequence.
  platform::seedRandom(1);
  resetSettingsState();
  resetScreenState();
  // A test that sets up again for each case of a table gets a fresh directory each time.
  removeDataDirectory();
  dataDirectory = makeTemporaryDirectory("mazelograf-test");
  setenv("MAZELOGRAF_DRIVE_C", dataDirectory.c_str(), 1);
}

void ScreenTest::TearDown() {
  removeDataDirectory();
  unsetenv("MAZELOGRAF_DRIVE_C");
}

void ScreenTest::closeAllWindows() {
  while (screenState.windowStack.windowDepth > 0) closeWindow();
}

// Splits the byte into its two colours: 0x1E sets foreground 0x0E and background 1.
void ScreenTest::useAttribute(std::uint8_t attribute) {
  platform::setForeground(attribute & 0x8F);
  platform::setBackground(attribute >> 4);
}

std::uint8_t ScreenTest::attributeWritten() {
  // The position is taken before the write, so that it names the cell the x goes into. The x stays
  // on the screen.
  const int column = platform::cursorScreenColumn();
  const int row = platform::cursorScreenRow();
  platform::writeChar('x');
  return platform::cellAt(column, row).attribute;
}

void ScreenTest::removeDataDirectory() {
  // An empty path means that there is nothing to remove, so a second call does no harm.
  if (dataDirectory.empty()) return;
  std::error_code ignored;
  fs::remove_all(dataDirectory, ignored);
  dataDirectory.clear();
}

// Only RunEnded is caught; any other exception reaches the test. lastEnd keeps its old value when
// the operation returns by itself.
bool ScreenTest::run(const std::function<void()>& operation) {
  try {
    operation();
    return true;
  } catch (const platform::RunEnded& end) {
    lastEnd = end;
    return false;
  }
}

fs::path ScreenTest::dataFile(const std::string& name) const { return dataDirectory / name; }

// A missing file reads as an empty string, the same as an empty file.
std::string ScreenTest::readDataFile(const std::string& name) const {
  std::ifstream in(dataFile(name), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void ScreenTest::writeDataFile(const std::string& name, const std::string& content) const {
  std::ofstream(dataFile(name), std::ios::binary) << content;
}

std::string ScreenTest::dataListing() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dataDirectory)) {
    // The lock file is made by the first change of any file and holds nothing.
    if (entry.path().filename() != ".mazelograf-lock") {
      names.push_back(entry.path().filename().string());
    }
  }
  // Directory iteration has no fixed order, so the names are sorted to be comparable.
  std::ranges::sort(names);
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}
