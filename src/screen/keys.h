#pragma once
// The never-waiting key poll with its type-ahead log, and the alert beep.

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/keys/key_codes.h"

// The keys read ahead, oldest first: a typed character as its code point, a key without a
// character as its scan code (the 0 before it is not logged). A full log keeps its first keys.
class KeyLog {
 public:
  static constexpr std::size_t capacity = 20;

  KeyLog& operator=(std::u32string_view keys) {
    clear();
    for (const char32_t key : keys) push_back(key);
    return *this;
  }

  void push_back(char32_t key) {
    if (length_ < capacity) keys_[length_++] = key;
  }
  void erase_front();
  void clear() { length_ = 0; }
  char32_t front() const { return keys_[0]; }
  bool empty() const { return length_ == 0; }
  bool full() const { return length_ == capacity; }
  std::u32string_view view() const { return {keys_.data(), length_}; }

  friend bool operator==(const KeyLog& a, const KeyLog& b) { return a.view() == b.view(); }
  friend bool operator==(const KeyLog& a, std::u32string_view b) { return a.view() == b; }

 private:
  std::array<char32_t, capacity> keys_{};
  std::size_t length_ = 0;
};

// Key codes as the poll delivers them (a key without a character arrives as its scan code).
namespace key {
inline constexpr char backspace = platform::character::backspace, tab = platform::character::tab,
                      enter = platform::character::enter, ctrlX = platform::character::ctrlX,
                      escape = platform::character::escape, del = platform::character::del;
inline constexpr char f1 = platform::scan::f1, home = platform::scan::home, up = platform::scan::up,
                      pageUp = platform::scan::pageUp, left = platform::scan::left,
                      right = platform::scan::right, end = platform::scan::end,
                      down = platform::scan::down, pageDown = platform::scan::pageDown,
                      deleteKey = platform::scan::del, ctrlEnd = platform::scan::ctrlEnd,
                      ctrlPageDown = platform::scan::ctrlPageDown,
                      ctrlHome = platform::scan::ctrlHome;
inline constexpr char ctrlPageUp = static_cast<char>(platform::scan::ctrlPageUp);
}  // namespace key

// Reads one key without waiting into `target` (0 when none); true when a key was read. The key is
// also recorded in the key log of the screen state, which the field editor drains. A letter that
// code page 437 lacks goes into the log alone: `target` stays 0 and the answer is false. For loops
// that wait for a key: when they poll in vain for a while, each poll may sleep a few milliseconds.
bool pollKey(char& target);
// The same for the type-ahead polls between the steps of long work: never sleeps.
bool pollTypeAheadKey(char& target);
// Polls until a key arrives and returns it.
char waitKey();
// Forgets every key typed so far, those in the key log and those still waiting at the keyboard,
// so that only a key typed afterwards answers.
void forgetTypedKeys();
// Blocking read of the keyboard service (not recorded in keyLog): 0 then the scan code for a key
// without a character; a letter that code page 437 lacks is passed over.
char readKeyDirect();
void beep(bool enabled);
