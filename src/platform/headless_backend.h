#pragma once
// The backend of a run without a terminal: the screen memory is kept but shown nowhere, there is
// no keyboard, printouts go through the printer channel, and the end's message goes to standard
// error.

#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/printer_channel.h"

namespace platform {

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend() : printer_(printerChannelFromEnvironment()) {}

  void present(const ScreenImage&) override {}
  // Nobody is there to answer: a wait for a key ends the run with exit code 1.
  std::optional<KeyPress> readKey(int timeoutMs) override;
  void bell() override {}
  bool monochrome() const override { return true; }
  void setCursorShape(int, int) override {}
  bool print(std::string_view bytes, std::string& failure) override;
  std::uint64_t clockSeed() override { return systemClockSeed(); }
  [[noreturn]] void endProgram(int exitCode, std::string_view message) override;

 private:
  PrinterChannel printer_;
};

}  // namespace platform
