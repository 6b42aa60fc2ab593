#include "screen/keys.h"

#include "platform/keys/key_poll.h"
#include "platform/screen/presentation.h"
#include "screen/screen_state.h"

namespace {

bool recordKey(char& target, std::uint8_t code) {
  target = static_cast<char>(code);
  if (target == 0) return false;
  screenState.keyLog.push_back(target);  // a full log keeps its 20 keys
  return true;
}

}  // namespace

bool pollKey(char& target) { return recordKey(target, platform::directConsoleInput()); }

bool pollTypeAheadKey(char& target) { return recordKey(target, platform::typeAheadConsoleInput()); }

char waitKey() {
  char c = 0;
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
