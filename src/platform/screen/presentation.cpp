/*
 * Remembers the screen and input cursor last given to the display, and presents again only when
 * either differs. The key poll and long work share this one record, so neither repeats what the
 * other has shown. The remaining calls pass through to the installed display.
 */
#include "platform/screen/presentation.h"

#include <algorithm>
#include <optional>

#include "platform/screen/display.h"

namespace platform {
namespace {

struct PresentationState {
  // The memory as last presented: windows restore the screen by copying it back whole, which
  // the write count does not see.
  std::optional<ScreenImage> presented;
  std::optional<CellPosition> presentedInputCursor;
  long count = 0;
};

PresentationState presentation;

}  // namespace

bool presentIfChanged() {
  // An empty record equals no screen, so the first call, or the first after a reset, always
  // presents.
  if (presentation.presented == screenMemory() &&
      presentation.presentedInputCursor == inputCursor()) {
    return false;
  }
  installedDisplay().present(screenMemory(), inputCursor());
  // Recorded only once present has returned, so the record never runs ahead of the display.
  presentation.presented = screenMemory();
  presentation.presentedInputCursor = inputCursor();
  ++presentation.count;
  return true;
}

long presentationCount() { return presentation.count; }

void presentScreen() { presentIfChanged(); }

void ringBell() { installedDisplay().bell(); }

bool isMonochromeScreen() { return installedDisplay().monochrome(); }

bool terminalShowsLetters(AlphabetId alphabet) {
  // Answered without asking the display, so this case works before one is installed.
  if (alphabet == latinAlphabet) return true;
  const Alphabet& letters = alphabetOf(alphabet);
  const auto shown = [](char32_t c) { return installedDisplay().showsInOneCell(c); };
  // Capitals and smalls must all pass; a single letter missing or two cells wide makes the answer
  // false.
  return std::all_of(letters.capitals.begin(), letters.capitals.end(), shown) &&
         std::all_of(letters.smalls.begin(), letters.smalls.end(), shown);
}

std::optional<std::string> lettersFault(AlphabetId alphabet) {
  if (terminalShowsLetters(alphabet)) return std::nullopt;
  return "the terminal cannot show the " + std::string(alphabetOf(alphabet).name) +
         " letters, one column each: run mazelograf in a UTF-8 locale where they are, such as "
         "C.UTF-8";
}

void setCursorShape(int startLine, int endLine) {
  installedDisplay().setCursorShape(startLine, endLine);
}

// This also sets the count back to 0, so counts from before and after a reset cannot be compared.
void resetPresentation() { presentation = PresentationState{}; }

}  // namespace platform
