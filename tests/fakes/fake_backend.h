#pragma once
// The fake side of each duty for the tests, and one object that serves them all: a display that
// records what it was asked to present, a script of keys, a printer that keeps the bytes, and a
// fixed clock. When the program waits for a key the script does not hold, the run ends with
// RunEnded, so no test can hang.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "fakes/recording_canvas.h"
#include "platform/keys/keyboard.h"
#include "platform/print_job/printer.h"
#include "platform/random/clock.h"
#include "platform/screen/display.h"

namespace platform {

// Thrown by the fakes to end a run: the program ended (endProgram), or it waited for a key when
// the script was used up (scriptExhausted).
struct RunEnded {
  int exitCode = 0;
  std::string message;
  bool scriptExhausted = false;
};

class FakeDisplay : public Display {
 public:
  // The screen as last presented, as 25 lines of 80 characters (UTF-8) joined with line feeds.
  std::string presentedText() const;
  std::uint8_t presentedAttributeAt(int column, int row) const;

  ScreenImage presented{};
  std::optional<CellPosition> presentedInputCursor;
  int presentCount = 0;
  int bellCount = 0;
  bool isMonochrome = false;
  int cursorStartLine = 6;
  int cursorEndLine = 7;
  // Characters the display lacks or shows two cells wide, as a terminal in some locales does.
  std::u32string unshownCharacters;

  void present(const ScreenImage& screen, std::optional<CellPosition> inputCursor) override;
  void bell() override { ++bellCount; }
  bool monochrome() const override { return isMonochrome; }
  bool showsInOneCell(char32_t character) const override {
    return unshownCharacters.find(character) == std::u32string::npos;
  }
  void setCursorShape(int startLine, int endLine) override;
  [[noreturn]] void endProgram(int exitCode, std::string_view message) override;
};

class FakeKeyboard : public Keyboard {
 public:
  // Ordinary keys, one character of code page 437 each.
  void pushKeys(std::string_view keys);
  void pushKey(std::uint8_t code);
  // Ordinary keys by their characters, as a terminal of any language gives them.
  void pushCharacters(std::u32string_view characters);
  // A key without a character, by its scan code.
  void pushExtended(std::uint8_t scanCode);
  std::size_t keysLeft() const { return script_.size(); }

  // How long the last read was allowed to wait, and the longest any read was, in milliseconds.
  int lastReadTimeoutMs = 0;
  int longestReadTimeoutMs = 0;
  // How long each read takes, as on a slow or busy machine.
  int readStallMs = 0;
  // Empty polls in a row after which a polling loop counts as waiting for a key.
  int emptyPollLimit = 200;
  // Runs at each read, before a key is given: what another run does while this one waits.
  std::function<void()> whileWaitingForKey;

  std::optional<KeyPress> readKey(int timeoutMs) override;
  // Keys typed meanwhile: read before the script, unless thrown away.
  void typeAhead(std::string_view keys);
  void discardTypedKeys() override { typedAhead_.clear(); }

 private:
  std::deque<KeyPress> script_;
  std::deque<KeyPress> typedAhead_;
  int emptyPolls_ = 0;
};

class FakePrinter : public Printer {
 public:
  std::string printed;      // the text of every printout, as a text destination gets it
  std::string printedKeys;  // the text of every answer key
  RecordingCanvas pages;    // the pages of every printout and its key, as a PDF gets them
  bool printerFails = false;
  std::string failureReason = "printer not ready";
  // Set: the destination belongs to another run, and this is why.
  std::string claimedElsewhere;

  bool claim(std::string& failure) override;
  bool print(const PrintJob& job, std::string& failure) override;
};

class FakeClock : public Clock {
 public:
  std::uint64_t seed = 12345;

  // The steady time, moved on by the pauses alone, so that a wait of seconds takes none.
  std::uint64_t steadyTime = 0;
  // Runs at each pause, after the time moved on: a test lets another holder go here.
  std::function<void()> duringPause;

  std::uint64_t clockSeed() override { return seed; }
  std::uint64_t steadyMilliseconds() override { return steadyTime; }
  void pauseMilliseconds(int milliseconds) override;
};

class FakeBackend : public FakeDisplay, public FakeKeyboard, public FakePrinter, public FakeClock {
 public:
  // Keys the user types while a printout goes out.
  std::string typedWhilePrinting;
  bool print(const PrintJob& job, std::string& failure) override;

  // The screen memory as 25 lines of 80 characters (UTF-8), joined with line feeds.
  std::string screenText() const;
  // One screen row (from 1) as 80 characters, UTF-8.
  std::string rowText(int row) const;
  // Characters from (column, row) on, `length` cells of the same row, UTF-8.
  std::string textAt(int column, int row, int length) const;
  std::uint8_t attributeAt(int column, int row) const;
};

// Installs one object that serves every duty, as the fake above does.
template <class EveryDuty>
void installBackend(EveryDuty& all) {
  installDisplay(all);
  installKeyboard(all);
  installPrinter(all);
  installClock(all);
}

}  // namespace platform
