#include "platform/keys/key_poll.h"

#include <chrono>
#include <optional>

#include "platform/keys/keyboard.h"
#include "platform/screen/presentation.h"
#include "platform/text/cp437.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A loop that has polled in vain for this long, with nothing drawn in between, is waiting for a
// key; from then on each of its polls may sleep a little, so that waiting costs no processor time.
// A waiting loop that draws between its polls is at work and does not sleep.
constexpr auto idleAfter = std::chrono::milliseconds(5);
// A key ends the sleep at once, so its length only sets how often a waiting program wakes.
constexpr int idlePollMilliseconds = 20;

struct KeyboardState {
  std::optional<std::uint8_t> pendingScanCode;
  // When the current run of empty polls without screen output began, and how many times the
  // screen had been shown then.
  std::optional<SteadyClock::time_point> idleSince;
  long presentationsWhenIdle = 0;
};

KeyboardState keyboard;

ConsoleKey deliver(const KeyPress& key) {
  if (key.extended) {
    keyboard.pendingScanCode = static_cast<std::uint8_t>(key.code);
    return {};
  }
  if (key.code < 128) return {static_cast<std::uint8_t>(key.code), key.code};
  const int code = unicodeToCp437(key.code);
  return {static_cast<std::uint8_t>(code < 128 ? 0 : code), key.code};
}

enum class Poll { ofWaitingLoop, typeAhead };

ConsoleKey consoleInput(Poll poll) {
  if (keyboard.pendingScanCode) {
    const std::uint8_t code = *keyboard.pendingScanCode;
    keyboard.pendingScanCode.reset();
    return {code, 0};
  }
  presentIfChanged();
  if (presentationCount() != keyboard.presentationsWhenIdle) keyboard.idleSince.reset();
  const bool idle = poll == Poll::ofWaitingLoop && keyboard.idleSince &&
                    SteadyClock::now() - *keyboard.idleSince >= idleAfter;
  const std::optional<KeyPress> key = installedKeyboard().readKey(idle ? idlePollMilliseconds : 0);
  if (key || poll == Poll::typeAhead) {
    keyboard.idleSince.reset();  // a key, or work going on: the program is not idle
    return key ? deliver(*key) : ConsoleKey{};
  }
  if (!keyboard.idleSince) {
    keyboard.idleSince = SteadyClock::now();
    keyboard.presentationsWhenIdle = presentationCount();
  }
  return {};
}

}  // namespace

ConsoleKey directConsoleInput() { return consoleInput(Poll::ofWaitingLoop); }

ConsoleKey typeAheadConsoleInput() { return consoleInput(Poll::typeAhead); }

std::uint8_t readKeyBlocking() {
  if (keyboard.pendingScanCode) return directConsoleInput().code;
  for (;;) {
    presentIfChanged();
    const std::optional<KeyPress> key = installedKeyboard().readKey(-1);
    keyboard.idleSince.reset();
    if (!key) return 0;
    const ConsoleKey delivered = deliver(*key);
    if (delivered.code != 0 || key->extended) return delivered.code;
  }
}

void discardTypedKeys() {
  keyboard.pendingScanCode.reset();
  installedKeyboard().discardTypedKeys();
}

void resetKeyboard() { keyboard = KeyboardState{}; }

}  // namespace platform
