#pragma once
// The real backend: the screen memory shown at the top-left of a curses terminal, the keyboard
// read from it, the terminal's bell, and printouts through the printer channel.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/printer_channel.h"
#include "platform/terminal_cells.h"

namespace platform {

class CursesBackend final : public Backend {
 public:
  CursesBackend() = default;
  CursesBackend(const CursesBackend&) = delete;
  CursesBackend& operator=(const CursesBackend&) = delete;
  // Gives the terminal back.
  ~CursesBackend() override;

  // Takes the terminal over; false, with the reason, when it cannot.
  bool start(std::string& failure);

  void present(const ScreenImage& screen) override;
  std::optional<KeyPress> readKey(int timeoutMs) override;
  void bell() override;
  bool monochrome() const override { return depth_ == ColourDepth::monochrome; }
  void setCursorShape(int startLine, int endLine) override;
  bool print(std::string_view bytes, std::string& failure) override;
  std::uint64_t clockSeed() override;
  [[noreturn]] void endProgram(int exitCode, std::string_view message) override;

 private:
  void setUpColours();
  bool terminalLargeEnough() const;
  void showEnlargeNotice();
  void drawChangedCells();
  void drawCell(int column, int row);
  void redrawAfterResize();
  std::optional<KeyPress> decodeInput(int kind, unsigned input) const;
  bool droppedUnknownSequence();

  ScreenImage wanted_{};  // the screen memory as last presented
  ScreenImage shown_{};   // what the terminal shows of it
  bool shownValid_ = false;
  ColourDepth depth_ = ColourDepth::monochrome;
  bool utf8_ = false;
  PrinterChannel printer_;
};

}  // namespace platform
