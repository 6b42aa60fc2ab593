#include "platform/screen/presentation.h"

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
  if (presentation.presented == screenMemory() &&
      presentation.presentedInputCursor == inputCursor()) {
    return false;
  }
  installedDisplay().present(screenMemory(), inputCursor());
  presentation.presented = screenMemory();
  presentation.presentedInputCursor = inputCursor();
  ++presentation.count;
  return true;
}

long presentationCount() { return presentation.count; }

void presentScreen() { presentIfChanged(); }

void ringBell() { installedDisplay().bell(); }

bool isMonochromeScreen() { return installedDisplay().monochrome(); }

void setCursorShape(int startLine, int endLine) {
  installedDisplay().setCursorShape(startLine, endLine);
}

void resetPresentation() { presentation = PresentationState{}; }

}  // namespace platform
