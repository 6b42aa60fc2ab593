#define NCURSES_WIDECHAR 1
#include "platform/terminal/extra_keys.h"

#include <curses.h>

#include <cstddef>
#include <iterator>

namespace platform {

namespace {

struct ExtraKey {
  const char* sequence;
  const char* name;
};

// The forms that today's terminals and terminal multiplexers send, whatever TERM says: the
// application-mode and VT forms of Home and End, F1 to F4 as VT100, old xterm and Linux console
// send them, and the VT forms of Insert and Delete.
constexpr ExtraKey extraKeys[] = {
    {"\033[1;5H", "kHOM5"},   {"\033[1;5F", "kEND5"},   {"\033[5;5~", "kPRV5"},
    {"\033[6;5~", "kNXT5"},   {"\033[1;5D", "kLFT5"},   {"\033[1;5C", "kRIT5"},
    {"\033[1~", "KEY_HOME"},  {"\033[4~", "KEY_END"},   {"\033[7~", "KEY_HOME"},
    {"\033[8~", "KEY_END"},   {"\033[H", "KEY_HOME"},   {"\033[F", "KEY_END"},
    {"\033OH", "KEY_HOME"},   {"\033OF", "KEY_END"},    {"\033OP", "KEY_F(1)"},
    {"\033OQ", "KEY_F(2)"},   {"\033OR", "KEY_F(3)"},   {"\033OS", "KEY_F(4)"},
    {"\033[11~", "KEY_F(1)"}, {"\033[12~", "KEY_F(2)"}, {"\033[13~", "KEY_F(3)"},
    {"\033[14~", "KEY_F(4)"}, {"\033[[A", "KEY_F(1)"},  {"\033[[B", "KEY_F(2)"},
    {"\033[[C", "KEY_F(3)"},  {"\033[[D", "KEY_F(4)"},  {"\033[2~", "KEY_IC"},
    {"\033[3~", "KEY_DC"},
};

// Far above the codes curses gives to the keys of terminal descriptions.
constexpr int firstExtraKeyCode = 0x7000;

}  // namespace

void defineMissingKeys() {
  for (std::size_t i = 0; i < std::size(extraKeys); ++i) {
    if (key_defined(extraKeys[i].sequence) == 0) {
      define_key(extraKeys[i].sequence, firstExtraKeyCode + static_cast<int>(i));
    }
  }
}

const char* extraKeyName(int keyCode) {
  const int index = keyCode - firstExtraKeyCode;
  if (index < 0 || index >= static_cast<int>(std::size(extraKeys))) return nullptr;
  return extraKeys[index].name;
}

}  // namespace platform
