#include "screen/keys.h"

#include "platform/console.h"

char lastKey = ' ';
KeyLog keyLog;

bool pollKey(char& target) {
  target = static_cast<char>(platform::directConsoleInput());
  if (target == 0) return false;
  keyLog.push_back(target);  // a full log keeps its 20 keys
  return true;
}

char waitKey() {
  char c = 0;
  while (!pollKey(c)) {
  }
  return c;
}

char readKeyDirect() { return static_cast<char>(platform::readKeyBlocking()); }

void beep(bool enabled) {
  if (enabled) platform::ringBell();
}
