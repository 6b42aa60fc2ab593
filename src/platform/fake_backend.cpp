/*
 * Answers the program's calls from memory: queued keys go out in the order pushed, printed bytes
 * are collected, and ending the program becomes an exception for the test to catch. The text
 * functions build their result cell by cell, with columns and rows counted from 1.
 */
#include "platform/fake_backend.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/cp437.h"

namespace platform {

void FakeBackend::pushKeys(std::string_view keys) {
  for (char c : keys) pushKey(static_cast<std::uint8_t>(c));
}

void FakeBackend::pushKey(std::uint8_t code) { script_.push_back({code, false}); }

void FakeBackend::pushExtended(std::uint8_t scanCode) { script_.push_back({scanCode, true}); }

std::string FakeBackend::textAt(int column, int row, int length) const {
  std::string out;
  // Cells past the right edge are left out: from column 79, a length of 5 gives two characters.
  for (int c = column; c < column + length && c <= screenColumnCount; ++c) {
    out += cp437ToUtf8(charAt(c, row));
  }
  return out;
}

std::string FakeBackend::rowText(int row) const { return textAt(1, row, screenColumnCount); }

std::string FakeBackend::screenText() const {
  std::string out;
  for (int row = 1; row <= screenRowCount; ++row) {
    out += rowText(row);
    if (row < screenRowCount) out += '\n';
  }
  return out;
}

std::uint8_t FakeBackend::attributeAt(int column, int row) const {
  // Qualified, as the plain name would call this method again without end.
  return platform::attributeAt(column, row);
}

void FakeBackend::present(const ScreenImage&) { ++presentCount; }

std::optional<KeyPress> FakeBackend::readKey(int timeoutMs) {
  lastReadTimeoutMs = timeoutMs;
  longestReadTimeoutMs = std::max(longestReadTimeoutMs, timeoutMs);
  if (readStallMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(readStallMs));
  if (!script_.empty()) {
    const KeyPress key = script_.front();
    script_.pop_front();
    emptyPolls_ = 0;
    return key;
  }
  // A negative timeout means waiting without limit, so with no key left it ends the run at once.
  // Polls end it when they exceed the limit: with 200, the 201st empty one in a row throws.
  if (timeoutMs < 0 || ++emptyPolls_ > emptyPollLimit) {
    emptyPolls_ = 0;
    throw RunEnded{0, "", true};
  }
  return std::nullopt;
}

void FakeBackend::setCursorShape(int startLine, int endLine) {
  cursorStartLine = startLine;
  cursorEndLine = endLine;
}

bool FakeBackend::print(std::string_view bytes, std::string& failure) {
  if (printerFails) {
    failure = "printer not ready";
    return false;
  }
  printed.append(bytes);
  return true;
}

void FakeBackend::endProgram(int exitCode, std::string_view message) {
  throw RunEnded{exitCode, std::string(message), false};
}

}  // namespace platform
