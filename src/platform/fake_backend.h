#pragma once
// The backend of the tests: a script of keys, a readable dump of the screen with the colours of
// every cell, a count of bells and the bytes sent to the printer. When the program waits for a
// key the script does not hold, the run ends with RunEnded, so no test can hang.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace platform {

// Thrown by the fake backend to end a run: the program ended (endProgram), or it waited for a
// key when the script was used up (scriptExhausted).
struct RunEnded {
  int exitCode = 0;
  std::string message;
  bool scriptExhausted = false;
};

class FakeBackend : public Backend {
 public:
  // Ordinary keys, one character each.
  void pushKeys(std::string_view keys);
  void pushKey(std::uint8_t code);
  // A key without a character, by its scan code.
  void pushExtended(std::uint8_t scanCode);
  std::size_t keysLeft() const { return script_.size(); }

  // The screen as 25 lines of 80 characters (UTF-8), joined with line feeds.
  std::string screenText() const;
  // One screen row (from 1) as 80 characters, UTF-8.
  std::string rowText(int row) const;
  // Characters from (column, row) on, `length` cells of the same row, UTF-8.
  std::string textAt(int column, int row, int length) const;
  std::uint8_t attributeAt(int column, int row) const;

  int bellCount = 0;
  std::string printed;
  bool printerFails = false;
  bool isMonochrome = false;
  int cursorStartLine = 6;
  int cursorEndLine = 7;
  std::uint64_t seed = 12345;
  int presentCount = 0;
  // How long the last read was allowed to wait, and the longest any read was, in milliseconds.
  int lastReadTimeoutMs = 0;
  int longestReadTimeoutMs = 0;
  // How long each read takes, as on a slow or busy machine.
  int readStallMs = 0;
  // Empty polls in a row after which a polling loop counts as waiting for a key.
  int emptyPollLimit = 200;

  void present(const ScreenImage& screen) override;
  std::optional<KeyPress> readKey(int timeoutMs) override;
  void bell() override { ++bellCount; }
  bool monochrome() const override { return isMonochrome; }
  void setCursorShape(int startLine, int endLine) override;
  bool print(std::string_view bytes, std::string& failure) override;
  std::uint64_t clockSeed() override { return seed; }
  [[noreturn]] void endProgram(int exitCode, std::string_view message) override;

 private:
  std::deque<KeyPress> script_;
  int emptyPolls_ = 0;
};

}  // namespace platform
