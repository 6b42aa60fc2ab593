#include <gtest/gtest.h>

#include "platform/keys/key_poll.h"
#include "platform/screen/text_screen.h"
#include "support/screen_test.h"

namespace {

class KeyPollPresentTest : public ScreenTest {};

// Closing a window copies the saved screen back whole; the terminal must show that too.
TEST_F(KeyPollPresentTest, AScreenCopiedBackWholeIsPresentedBeforeTheNextRead) {
  const platform::ScreenImage before = platform::screenMemory();
  platform::writeText("dialog");
  fake.pushKeys("ab");
  platform::directConsoleInput();
  const int presents = fake.presentCount;
  platform::screenMemory() = before;
  platform::directConsoleInput();
  EXPECT_EQ(fake.presentCount, presents + 1);
}

// The field's marker may move on without a cell changing, say after Ctrl-X in an empty field.
TEST_F(KeyPollPresentTest, AMovedInputCursorIsPresentedAlsoWhereNoCellChanged) {
  platform::setInputCursor(5, 3);
  fake.pushKeys("ab");
  platform::directConsoleInput();
  EXPECT_EQ(fake.presentedInputCursor, (platform::CellPosition{4, 2}));
  const int presents = fake.presentCount;
  platform::directConsoleInput();
  EXPECT_EQ(fake.presentCount, presents);
  platform::clearInputCursor();
  platform::directConsoleInput();
  EXPECT_EQ(fake.presentCount, presents + 1);
  EXPECT_EQ(fake.presentedInputCursor, std::nullopt);
}

}  // namespace
