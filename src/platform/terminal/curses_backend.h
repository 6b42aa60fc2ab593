#pragma once
// The real display and keyboard: the screen memory shown at the top-left of a curses terminal,
// the terminal's bell, and the keyboard read from it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keys/keyboard.h"
#include "platform/screen/display.h"
#include "platform/screen/shown_screen.h"
#include "platform/screen/terminal_cells.h"
#include "platform/screen/terminal_output.h"

namespace platform {

class CursesBackend final : public Display, public Keyboard {
 public:
  CursesBackend() = default;
  CursesBackend(const CursesBackend&) = delete;
  CursesBackend& operator=(const CursesBackend&) = delete;
  // Gives the terminal back.
  ~CursesBackend() override;

  // Takes the terminal over; false, with the reason, when it cannot.
  bool start(std::string& failure);

  void present(const ScreenImage& screen, std::optional<CellPosition> inputCursor) override;
  std::optional<KeyPress> readKey(int timeoutMs) override;
  void discardTypedKeys() override;
  void bell() override;
  bool monochrome() const override { return depth_ == ColourDepth::monochrome; }
  bool showsInOneCell(char32_t character) const override;
  void setCursorShape(int startLine, int endLine) override;
  [[noreturn]] void endProgram(int exitCode, std::string_view message) override;

 private:
  bool terminalLargeEnough() const;
  void clearTerminal();
  void giveCursesNormalLook();
  void showEnlargeNotice();
  void drawChangedCells();
  void redrawAfterResize();
  void redrawAfterStop();
  std::optional<KeyPress> decodeInput(int kind, unsigned input) const;
  bool droppedUnknownSequence();
  char32_t withMarksThatFollow(char32_t letter);

  ScreenImage wanted_{};  // the screen memory as last presented
  std::optional<CellPosition> inputCursor_;
  ShownScreen shown_;  // what the terminal shows of it
  std::optional<TerminalOutput> output_;
  bool cellsShown_ = false;  // cells drawn since curses last cleared the terminal
  ColourDepth depth_ = ColourDepth::monochrome;
  bool utf8_ = false;
};

}  // namespace platform
