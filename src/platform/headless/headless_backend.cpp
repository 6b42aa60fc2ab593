/*
 * Ends the program where a key would be waited for, since none can come.
 */
#include "platform/headless/headless_backend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/text/cp437_text.h"

namespace platform {

std::optional<KeyPress> HeadlessBackend::readKey(int timeoutMs) {
  // Only a timeout of exactly 0 returns; any other value ends the run.
  if (timeoutMs == 0) return std::nullopt;
  endProgram(1, "mazelograf: stopped at a question that needs a terminal");
}

void HeadlessBackend::endProgram(int exitCode, std::string_view message) {
  // Flushed first so that earlier output comes before the message when both streams share a
  // destination.
  std::fflush(stdout);
  if (!message.empty()) {
    std::fputs(cp437TextToUtf8(message).c_str(), stderr);
    std::fputc('\n', stderr);
  }
  std::exit(exitCode);
}

}  // namespace platform
