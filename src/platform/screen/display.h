#pragma once
// What the user sees and hears: the screen memory shown, the bell, the cursor, and the end of the
// program, which gives the display back.

#include <optional>
#include <string_view>

#include "platform/screen/text_screen.h"

namespace platform {

class Display {
 public:
  virtual ~Display() = default;
  // Brings what the user sees up to date with the screen memory, and with where the field being
  // edited takes its next character (none while no field is).
  virtual void present(const ScreenImage& screen, std::optional<CellPosition> inputCursor) = 0;
  virtual void bell() = 0;
  // True when the display counts as a monochrome adapter.
  virtual bool monochrome() const = 0;
  // True when the display shows the character, and in one cell.
  virtual bool showsInOneCell(char32_t character) const = 0;
  // Cursor shape as start and end scan lines; a start line with bit 5 set hides the cursor.
  virtual void setCursorShape(int startLine, int endLine) = 0;
  // Gives the display back and ends the program; the message, if any, stands after it.
  [[noreturn]] virtual void endProgram(int exitCode, std::string_view message) = 0;
};

// The display in use: a terminal's, that of a run without one, or a test's fake.
void installDisplay(Display& display);
Display& installedDisplay();

}  // namespace platform
