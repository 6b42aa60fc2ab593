#include "platform/screen/program_end.h"

#include <cstdlib>

#include "platform/screen/display.h"
#include "platform/screen/presentation.h"

namespace platform {

void endProgram(int exitCode, std::string_view message) {
  presentIfChanged();
  installedDisplay().endProgram(exitCode, message);
  std::abort();  // a display that returned from ending the program
}

}  // namespace platform
