#pragma once
// What the screen layer keeps between calls, in one record: the open windows and the keys read
// ahead. Its start values are those of a program that has opened nothing and read no key.

#include "screen/keys.h"
#include "screen/windows.h"

struct ScreenState {
  WindowStack windowStack;
  // Keys read by the poll, oldest first; the field editor drains it.
  KeyLog keyLog;
  friend bool operator==(const ScreenState&, const ScreenState&) = default;
};
extern ScreenState screenState;
