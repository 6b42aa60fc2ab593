// Every main-menu choice comes back to the main menu with the screen as it was and only the
// title window and the main menu on the window stack.

#include <gtest/gtest.h>

#include "program_test.h"
#include "screen/screen_state.h"
#include "screen/windows.h"
#include "shell/main_loop.h"

namespace {

class MainMenuChoicesTest : public ProgramTest {
 protected:
  void startOnSamples() {
    copySamples();
    fake.pushKeys("\r\r");
  }
};

TEST_F(MainMenuChoicesTest, EachChoiceLeftAtOnceRestoresTheMainMenu) {
  const struct {
    const char* name;
    const char* keys;
  } choices[] = {
      {"screen puzzle, picker left with Esc", "1\x1b"},
      {"printer puzzle, picker left with 0", "20"},
      {"edit menu", "30"},
      {"configuration menu", "40"},
      {"configuration menu, each submenu",
       "41\x1b"
       "2\x1b"
       "3\x1b"
       "0"},
      {"quit, answered no", "5n"},
  };
  for (const auto& choice : choices) {
    SCOPED_TRACE(choice.name);
    TearDown();  // each choice on a fresh data directory; the last is removed after the test
    SetUp();
    startOnSamples();
    fake.pushKeys(choice.keys);
    EXPECT_FALSE(runProgramToEnd());
    EXPECT_TRUE(lastEnd.scriptExhausted);
    EXPECT_EQ(fake.keysLeft(), 0u);
    EXPECT_EQ(fake.screenText(), mainMenuScreen);
    EXPECT_EQ(screenState.windowStack.windowDepth, 2);
    EXPECT_EQ(fake.bellCount, 0);
  }
}

}  // namespace
