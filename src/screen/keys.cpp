/*
 * Polled keys pass through recordKey, which hands the caller a char and appends the key to the
 * shared log; the blocking read goes past that log.
 */
#include "screen/keys.h"

#include <algorithm>

#include "platform/keys/key_poll.h"
#include "platform/screen/presentation.h"
#include "screen/screen_state.h"

void KeyLog::erase_front() {
  // With no keys the range to copy would begin behind its own end.
  if (length_ == 0) return;
  std::copy(keys_.begin() + 1, keys_.begin() + length_, keys_.begin());
  --length_;
}

namespace {

bool recordKey(char& target, platform::ConsoleKey key) {
  target = static_cast<char>(key.code);
  const char32_t logged = key.character != 0 ? key.character : key.code;
  if (logged != 0) screenState.keyLog.push_back(logged);  // a full log keeps its 20 keys
  return target != 0;
}

}  // namespace

bool pollKey(char& target) { return recordKey(target, platform::directConsoleInput()); }

bool pollTypeAheadKey(char& target) { return recordKey(target, platform::typeAheadConsoleInput()); }

char waitKey() {
  char c = 0;
  // A key that leaves `c` at 0 may be logged but does not end the wait.
  while (!pollKey(c)) {
  }
  return c;
}

void forgetTypedKeys() {
  screenState.keyLog.clear();
  platform::discardTypedKeys();
}

char readKeyDirect() { return static_cast<char>(platform::readKeyBlocking()); }

void beep(bool enabled) {
  if (enabled) platform::ringBell();
}
