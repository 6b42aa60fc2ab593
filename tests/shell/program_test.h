#pragma once
// The fixture of the tests that run the whole program, and the screen that start-up leaves and
// every main-menu choice must leave behind.

#include <filesystem>
#include <string>

#include "shell/startup.h"
#include "support/screen_test.h"

// The title window with the main menu, as start-up leaves them on a standard screen.
inline constexpr const char* mainMenuScreen =
    R"(╔═════════════════════════════════════════════════════════════════════════════╗ 
║                  M A Z E L O G R A F              1.0 Eng.                  ║ 
╠═════════════════════════════════════════════════════════════════════════════╣ 
║                                                                             ║ 
║                                                                             ║ 
║        ╔════════════════════════════════════════════════╗                   ║ 
║        ║           MAINMENU MAZELOGRAF 1.0 Eng.         ║                   ║ 
║        ╠════════════════════════════════════════════════╣                   ║ 
║        ║                                                ║                   ║ 
║        ║          1. MAZELOGRAF screen puzzle.          ║                   ║ 
║        ║          2. MAZELOGRAF printer puzzle.         ║                   ║ 
║        ║          3. Edit menu.                         ║                   ║ 
║        ║          4. Adjusting configuration.           ║                   ║ 
║        ║          5. Quit MAZELOGRAF.                   ║                   ║ 
║        ║                                                ║                   ║ 
║        ╠════════════════════════════════════════════════╣                   ║ 
║        ║              Select a number (1-5)             ║                   ║ 
║        ╚════════════════════════════════════════════════╝                   ║ 
║                                                                             ║ 
║                                                                             ║ 
║                                                                             ║ 
║                                                                             ║ 
║                                                                             ║ 
║                                                                             ║ 
╚═════════════════════════════════════════════════════════════════════════════╝ )";

class ProgramTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    unsetenv("MAZELOGRAF_SEED");
  }

  // Start-up on an empty data directory: both fields of the drive-and-path dialog confirmed,
  // then the missing catalogue and puzzle-number files skipped.
  void scriptFirstRun() { fake.pushKeys("\r\r\x1b\x1b"); }

  // The sample subjects with their puzzle-number file, so that start-up asks only for the data
  // directory.
  void copySamples() {
    const std::filesystem::path examples =
        std::filesystem::path(MAZELOGRAF_SOURCE_DIR) / "examples";
    for (const auto& entry : std::filesystem::directory_iterator(examples)) {
      std::filesystem::copy_file(entry.path(), dataFile(entry.path().filename().string()));
    }
  }

  bool runProgramToEnd() {
    return run([] { runProgram(); });
  }
};
