// After a session that touched every layer (words edited, a puzzle made, played and printed, a
// setting changed), resetEveryLayer leaves every layer's record as a fresh one.

#include "shell/reset_layers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/defaults_beep.h"
#include "generator/generator_state.h"
#include "platform/keys/key_codes.h"
#include "platform/screen/text_screen.h"
#include "play/screen_puzzle.h"
#include "print/printer_puzzle.h"
#include "program_test.h"
#include "screen/screen_state.h"
#include "settings/settings.h"
#include "storage/storage_state.h"

namespace {

class ResetLayersTest : public ProgramTest {
 protected:
  // Start-up on the samples and a word typed into subject A's word list (the run ends while the
  // editor waits); then a screen puzzle of A with a start marked and the game given up, a printer
  // puzzle of A, and the beep switched off.
  void runASessionThatTouchesEveryLayer() {
    copySamples();
    fake.pushKeys("\r\r33AZEBRA\r");
    EXPECT_FALSE(runProgramToEnd());
    fake.pushKeys("A");
    fake.pushExtended(platform::scan::right);
    fake.pushKeys("\r\x1bY ");
    EXPECT_TRUE(run([] { playScreenPuzzle({}); }));
    fake.pushKeys("A");
    EXPECT_TRUE(run([] { runPrinterPuzzle({}); }));
    fake.pushKeys("2");
    EXPECT_TRUE(run(chooseBeep));
    EXPECT_EQ(fake.keysLeft(), 0u);
  }
};

// The names of the records that differ from a fresh one.
std::vector<std::string> recordsNotFresh(const platform::ScreenImage& blankScreen) {
  const auto freshGenerator = std::make_unique<GeneratorState>();
  const auto freshStorage = std::make_unique<StorageState>();
  const std::pair<const char*, bool> fresh[] = {
      {"settings", settings == startSettings()},
      {"screenState", screenState == ScreenState{}},
      {"storageState", storageState == *freshStorage},
      {"generatorState", generatorState == *freshGenerator},
      {"screen memory", platform::screenMemory() == blankScreen},
  };
  std::vector<std::string> names;
  for (const auto& [name, isFresh] : fresh) {
    if (!isFresh) names.push_back(name);
  }
  return names;
}

TEST_F(ResetLayersTest, EveryRecordIsFreshAfterTheReset) {
  resetEveryLayer();
  const platform::ScreenImage blankScreen = platform::screenMemory();
  runASessionThatTouchesEveryLayer();
  EXPECT_EQ(recordsNotFresh(blankScreen),
            (std::vector<std::string>{"settings", "screenState", "storageState", "generatorState",
                                      "screen memory"}))
      << "the session left these records fresh";
  resetEveryLayer();
  EXPECT_EQ(recordsNotFresh(blankScreen), std::vector<std::string>{});
}

}  // namespace
