// The program's entry point: the command line, the environment and terminal checks, and the real
// backend for the program that runs on it.

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/curses_backend.h"
#include "platform/environment_check.h"
#include "platform/files.h"
#include "shell/startup.h"

namespace {

constexpr const char* usageText =
    "Usage: mazelograf [--help | --version]\n"
    "\n"
    "Makes word-search puzzles to play on the screen or to print.\n"
    "Needs a terminal of at least 80 columns and 25 rows.\n"
    "\n"
    "Environment:\n"
    "  MAZELOGRAF_DRIVE_A .. MAZELOGRAF_DRIVE_Z\n"
    "                     the directory that a drive letter stands for; drive C:\n"
    "                     defaults to $XDG_DATA_HOME/mazelograf, or to\n"
    "                     ~/.local/share/mazelograf without XDG_DATA_HOME\n"
    "  MAZELOGRAF_PRINTER a file that printouts are appended to, or |command to\n"
    "                     pipe each printout to (default: mazelograf-printout.txt)\n"
    "  MAZELOGRAF_PRINTER_CHARSET\n"
    "                     utf-8 (default) or cp437, the printer's character set\n"
    "  MAZELOGRAF_SEED    a decimal number (0 to 18446744073709551615) that seeds\n"
    "                     the puzzle generator\n"
    "  NO_COLOR           when set, the screen is drawn without colours\n"
    "  XDG_DATA_HOME      where the default directory of drive C: lies\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::fputs(usageText, stdout);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::puts("mazelograf 1.0");
    return 0;
  }
  if (argc > 1) {
    std::fputs(usageText, stderr);
    return 2;
  }
  if (const std::optional<std::string> fault = platform::environmentFault()) {
    std::fprintf(stderr, "mazelograf: %s\n", fault->c_str());
    return 2;
  }
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    std::fputs("mazelograf: needs a terminal on standard input and output\n", stderr);
    return 1;
  }
  platform::CursesBackend terminal;
  std::string failure;
  if (!terminal.start(failure)) {
    std::fprintf(stderr, "mazelograf: %s\n", failure.c_str());
    return 1;
  }
  platform::installBackend(terminal);
  platform::prepareDefaultDrive();
  return runProgram();
}
