/*
 * Stands in for screen, keyboard, printer and clock, so that a test can script the input and read
 * back the output. Text is read through two templates that are given a way to fetch a character,
 * so the live screen memory and the last presented image are turned into UTF-8 by the same code.
 * Keys wait in two queues, one for the script and one for keys typed ahead, and readKey empties
 * the second first. RunEnded leaves this code in two places: endProgram, and readKey when it has
 * no key left to give.
 */
#include "fakes/fake_backend.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/text/cp437.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

// Reads the live screen memory, which may be ahead of what was last presented.
char32_t characterAt(int column, int row) { return cellAt(column, row).character; }

// Places count from 1 and cells lie row after row: with 80 columns, (1, 1) is 0 and (3, 2) is 82.
// The place must be on the screen, as nothing here checks it.
int indexOf(int column, int row) { return (row - 1) * screenColumnCount + (column - 1); }

// A character written as code page 437 reads as that byte does (0 as a blank).
void appendShown(std::string& out, char32_t character) {
  if (const std::optional<std::uint8_t> byte = cp437ByteOf(character)) {
    out += cp437ToUtf8(*byte);
  } else {
    appendUtf8(out, character);
  }
}

// Stops at the right edge and does not go on in the next row, so 20 cells from column 70 give the
// 11 that exist.
template <class CharacterAt>
std::string textOf(CharacterAt characterAt, int column, int row, int length) {
  std::string out;
  for (int c = column; c < column + length && c <= screenColumnCount; ++c) {
    appendShown(out, characterAt(c, row));
  }
  return out;
}

template <class CharacterAt>
std::string screenTextOf(CharacterAt characterAt) {
  std::string out;
  for (int row = 1; row <= screenRowCount; ++row) {
    out += textOf(characterAt, 1, row, screenColumnCount);
    if (row < screenRowCount) out += '\n';
  }
  return out;
}

// A key of code page 437 as the keyboard gives it: its character's code point.
KeyPress characterKey(std::uint8_t code) {
  // Codes below 128 stay as they are, which keeps control keys such as 13 and 27; higher ones are
  // looked up, so 130 becomes "é".
  return {code < 128 ? char32_t{code} : cp437ToUnicode(code), false};
}

}  // namespace

std::string FakeDisplay::presentedText() const {
  return screenTextOf([this](int c, int r) { return presented[indexOf(c, r)].character; });
}

std::uint8_t FakeDisplay::presentedAttributeAt(int column, int row) const {
  return presented[indexOf(column, row)].attribute;
}

void FakeDisplay::present(const ScreenImage& screen, std::optional<CellPosition> inputCursor) {
  // Keeps a copy, so later writes to the screen do not show here until the next call.
  presented = screen;
  presentedInputCursor = inputCursor;
  ++presentCount;
}

void FakeDisplay::setCursorShape(int startLine, int endLine) {
  cursorStartLine = startLine;
  cursorEndLine = endLine;
}

void FakeDisplay::endProgram(int exitCode, std::string_view message) {
  // Throwing keeps the promise not to return while the test program itself goes on; the false
  // tells this end from a script that ran out.
  throw RunEnded{exitCode, std::string(message), false};
}

void FakeKeyboard::pushKeys(std::string_view keys) {
  for (char c : keys) pushKey(static_cast<std::uint8_t>(c));
}

void FakeKeyboard::pushKey(std::uint8_t code) { script_.push_back(characterKey(code)); }

void FakeKeyboard::pushCharacters(std::u32string_view characters) {
  for (char32_t c : characters) script_.push_back({c, false});
}

// The scan code goes where a character would, and just the flag tells them apart: "H" and the Up
// key both carry 72.
void FakeKeyboard::pushExtended(std::uint8_t scanCode) { script_.push_back({scanCode, true}); }

void FakeKeyboard::typeAhead(std::string_view keys) {
  for (char c : keys) typedAhead_.push_back(characterKey(static_cast<std::uint8_t>(c)));
}

std::optional<KeyPress> FakeKeyboard::readKey(int timeoutMs) {
  lastReadTimeoutMs = timeoutMs;
  longestReadTimeoutMs = std::max(longestReadTimeoutMs, timeoutMs);
  if (readStallMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(readStallMs));
  // Runs before the queues are looked at, so a key it pushes can be given by this same read.
  if (whileWaitingForKey) whileWaitingForKey();
  if (!typedAhead_.empty()) {
    const KeyPress key = typedAhead_.front();
    typedAhead_.pop_front();
    return key;
  }
  if (!script_.empty()) {
    const KeyPress key = script_.front();
    script_.pop_front();
    emptyPolls_ = 0;
    return key;
  }
  // A negative timeout would wait without end, so it ends the run at once. Other reads may come
  // back empty emptyPollLimit times in a row: with 200, the 201st ends the run. The count goes
  // back to 0 first, so the next run has its full number of polls.
  if (timeoutMs < 0 || ++emptyPolls_ > emptyPollLimit) {
    emptyPolls_ = 0;
    throw RunEnded{0, "", true};
  }
  return std::nullopt;
}

bool FakePrinter::claim(std::string& failure) {
  // Copied in either case, so a successful claim leaves the reason empty.
  failure = claimedElsewhere;
  return claimedElsewhere.empty();
}

bool FakePrinter::print(const PrintJob& job, std::string& failure) {
  // A failing printer keeps nothing of the job; successful jobs are added after the ones before
  // them.
  if (printerFails) {
    failure = failureReason;
    return false;
  }
  printed.append(job.text);
  printedKeys.append(job.keyText);
  job.drawPages(pages);
  job.drawKeyPage(pages);
  return true;
}

bool FakeBackend::print(const PrintJob& job, std::string& failure) {
  // Queued before the job is printed, and among the typed-ahead keys, so discardTypedKeys can
  // still drop them afterwards.
  typeAhead(typedWhilePrinting);
  return FakePrinter::print(job, failure);
}

std::string FakeBackend::textAt(int column, int row, int length) const {
  return textOf(characterAt, column, row, length);
}

std::string FakeBackend::rowText(int row) const { return textAt(1, row, screenColumnCount); }

std::string FakeBackend::screenText() const { return screenTextOf(characterAt); }

std::uint8_t FakeBackend::attributeAt(int column, int row) const {
  return cellAt(column, row).attribute;
}

void FakeClock::pauseMilliseconds(int milliseconds) {
  // The time moves before the callback runs, so the callback sees the clock as it stands after the
  // pause.
  steadyTime += static_cast<std::uint64_t>(milliseconds);
  if (duringPause) duringPause();
}

}  // namespace platform
