// The program's entry point: the command line, the environment and terminal checks, and the real
// display, keyboard, printer and clock for the program that runs on them.

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/keys/keyboard.h"
#include "platform/print_channel/channel_printer.h"
#include "platform/print_job/printer.h"
#include "platform/random/clock.h"
#include "platform/screen/display.h"
#include "platform/startup/environment_check.h"
#include "platform/terminal/curses_backend.h"
#include "shell/avoid_list.h"
#include "shell/batch_common.h"
#include "shell/batch_run.h"
#include "shell/command_line.h"
#include "shell/hiding_rules.h"
#include "shell/startup.h"

namespace {

// Adjacent literals join into one string, which carries its own line ends. The ranges in it are
// written by hand: the 999 of --copies repeats maxCopies in command_line.h, so a change there
// needs one here as well.
constexpr const char* usageText =
    "Usage: mazelograf [--help | --version]\n"
    "       mazelograf --list\n"
    "       mazelograf --print SUBJECT [--copies N] [--size ROWSxCOLUMNS|fit]\n"
    "                  [--directions SET] [--unique] [--avoid FILE|none]\n"
    "       mazelograf --import NAME [--description TEXT] [--from-encoding NAME]\n"
    "                  [--alphabet CODE] FILE|-\n"
    "       mazelograf --export SUBJECT\n"
    "\n"
    "Makes word-search puzzles to play on the screen or to print. Without arguments\n"
    "it runs the menus in a terminal of at least 80 columns and 25 rows.\n"
    "\n"
    "  --list             print the subjects: position, name, word count, description\n"
    "                     (and the alphabet, e.g. (ru), of one that is not latin)\n"
    "  --print SUBJECT    make a printer puzzle of the subject, given by its name\n"
    "                     (any case) or position, as main-menu choice 2 does, without\n"
    "                     the menus and without a terminal; one line on standard\n"
    "                     output tells each puzzle's number\n"
    "  --copies N         with --print: N puzzles, 1 to 999 (default 1)\n"
    "  --size ROWSxCOLUMNS\n"
    "                     with --print: that grid size for this run only, 8x5 to\n"
    "                     55x36, e.g. --size 15x15; the settings file is not touched\n"
    "  --size fit         with --print: the settings' size, or the largest grid of\n"
    "                     its shape that the subject has letters enough for\n"
    "  --directions SET   with --print: the directions words may run in, as\n"
    "                     MAZELOGRAF_DIRECTIONS takes them, e.g. --directions easy;\n"
    "                     wins over the variable\n"
    "  --unique           with --print: each hidden word can be read in one place\n"
    "                     only, e.g. --print animals --unique; as MAZELOGRAF_UNIQUE=1\n"
    "  --avoid FILE|none  with --print: the words the grids must not spell, as\n"
    "                     MAZELOGRAF_AVOID takes them; wins over the variable\n"
    "  --import NAME FILE add the words of a plain word list (UTF-8, UTF-16 or\n"
    "                     UTF-32, a word a line; - for standard input) to the\n"
    "                     subject NAME, made anew when there is none, e.g.\n"
    "                     --import pets pets.txt; letters fold to A to Z (or to\n"
    "                     the subject's alphabet), and each line changed or\n"
    "                     dropped is named on standard error\n"
    "  --description TEXT with --import: the description of a new subject\n"
    "  --alphabet CODE    with --import: the alphabet of a new subject, e.g. de, ru\n"
    "                     or el (the manual lists them); default latin, A to Z\n"
    "  --from-encoding NAME\n"
    "                     with --import: the word list's encoding, e.g.\n"
    "                     --from-encoding windows-1252 for a Latin-1 file\n"
    "  --export SUBJECT   print the subject's words, one a line, e.g.\n"
    "                     mazelograf --export pets | mazelograf --import copy -\n"
    "  --help             print this text\n"
    "  --version          print the version\n"
    "An option's value may also follow an equals sign, as in --copies=20.\n"
    "\n"
    "Environment:\n"
    "  MAZELOGRAF_DRIVE_A .. MAZELOGRAF_DRIVE_Z\n"
    "                     the directory that a drive letter stands for; drive C:\n"
    "                     defaults to $XDG_DATA_HOME/mazelograf, or to\n"
    "                     ~/.local/share/mazelograf without XDG_DATA_HOME\n"
    "  MAZELOGRAF_PRINTER where printouts go: FILE.pdf, a PDF file that holds the\n"
    "                     run's printouts in order with their answer keys at the\n"
    "                     back, in the menus written anew after each, by --print\n"
    "                     once after the last; FILE.html, a web page\n"
    "                     of the run's puzzles to play in a browser, one file to\n"
    "                     copy or post that needs nothing else and sends nothing;\n"
    "                     lp: or lp:QUEUE, a PDF job for the default printer or\n"
    "                     the CUPS queue named; |command, piped each printout as\n"
    "                     text; any other file, appended to as text; %n in a file\n"
    "                     name stands for the puzzle number (a PDF file or a web\n"
    "                     page a puzzle). A .pdf or .html file without %n belongs\n"
    "                     to one run at a time: a second run naming it is refused\n"
    "                     before it takes a number; give each class its own file,\n"
    "                     or use %n.\n"
    "                     Unset: the default CUPS printer when there is one, else\n"
    "                     mazelograf-printout.txt\n"
    "  MAZELOGRAF_ANSWER_KEY\n"
    "                     1 or 0: whether an answer key (the grid with the hidden\n"
    "                     words marked) follows each printout; unset, PDFs have it\n"
    "                     and text printouts do not; 0 also leaves out the web\n"
    "                     page's \"Show the answers\" button\n"
    "  MAZELOGRAF_PDF_LAYOUT\n"
    "                     printout (default) or worksheet: PDF pages as the text\n"
    "                     printout lays them out, or made for pupils (a large\n"
    "                     grid, a line for name and date, the word list, no\n"
    "                     solution: that goes on the answer key)\n"
    "  MAZELOGRAF_PRINTER_CHARSET\n"
    "                     utf-8 (default) or cp437, the printer's character set\n"
    "  MAZELOGRAF_PRINT_SERVER_WAIT\n"
    "                     seconds (0.1 to 3600, default 10) that a silent print\n"
    "                     server is waited for, e.g. 30 or 0.5\n"
    "  MAZELOGRAF_DIRECTIONS\n"
    "                     the directions hidden words may run in: easy (E and S),\n"
    "                     medium (E, S, SE and NE), hard (all eight, the default) or\n"
    "                     compass names joined by commas, e.g. E,S,SE, in any case\n"
    "  MAZELOGRAF_UNIQUE  1 or 0 (default): whether each hidden word can be read in\n"
    "                     one place of the grid only, e.g. MAZELOGRAF_UNIQUE=1\n"
    "  MAZELOGRAF_AVOID   FILE or none: the words no grid may spell in any direction\n"
    "                     but inside a hidden word, one a line (3 letters or more),\n"
    "                     folded as --import folds them into each alphabet; unset,\n"
    "                     the program's own list of rude English words for latin\n"
    "                     puzzles, avoided-words.txt; none avoids nothing\n"
    "  MAZELOGRAF_SEED    a decimal number (0 to 18446744073709551615) that seeds\n"
    "                     the puzzle generator\n"
    "  NO_COLOR           when set, the screen is drawn without colours\n"
    "  XDG_DATA_HOME      where the default directory of drive C: lies\n";

// The runs without a terminal print through the printer channel and say everything else on the
// standard streams.
int runWithoutTerminal(const CommandLine& line, const AvoidedWordLists& avoided) {
  // One object serves as both display and keyboard. It is a local, and it lasts until the chosen
  // run has returned its exit code, so the run can use it throughout.
  platform::HeadlessBackend headless;
  platform::installDisplay(headless);
  platform::installKeyboard(headless);
  // Done before the switch because each of the runs below works with the data files.
  platform::prepareDefaultDrive();
  switch (line.kind) {
    case RunKind::list:
      return listSubjects();
    case RunKind::importWords:
      return importWords(line);
    case RunKind::exportWords:
      return exportWords(line.subject);
    // Only print gets this far: main answers help, version and refused itself and sends menus to
    // runMenus. A kind added to RunKind needs its own case above, or it would be taken for a print
    // run.
    default:
      return printSubjectPuzzles(line, avoided);
  }
}

// Gives 1 when there is no usable terminal; otherwise the exit code is that of runProgram.
int runMenus(const AvoidedWordLists& avoided) {
  // Both ends must be a terminal, as keys are read from one and the screen is drawn on the other.
  // With "mazelograf | cat" the input is still a terminal but the output is a pipe, so the run
  // ends here with 1.
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    complain("needs a terminal on standard input and output");
    return 1;
  }
  // Stays in scope for the whole of runProgram, which draws and reads keys through it.
  platform::CursesBackend terminal;
  std::string failure;
  // On failure the reason comes back in the string passed in. The backend is installed only after
  // a successful start, so nothing draws on a terminal that did not start.
  if (!terminal.start(failure)) {
    complain(failure);
    return 1;
  }
  platform::installDisplay(terminal);
  platform::installKeyboard(terminal);
  // Placed after the terminal checks, so a run that ends for want of a terminal never gets to the
  // drive.
  platform::prepareDefaultDrive();
  return runProgram(avoided);
}

}  // namespace

// Exit code 2 means that the command line, the environment or the avoid list was refused before
// any work began; 1 stands for a run that started and failed, or had no terminal.
int main(int argc, char** argv) {
  // The program's name is skipped. Without arguments both pointers are equal and the vector is
  // empty, which asks for the menus. The views copy nothing: they point into argv, whose strings
  // last as long as the program.
  const CommandLine line = parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
  // Help, version and a refused command line are answered before the environment is looked at, so
  // --help still works while a variable holds a wrong value. The switch has no default, so a
  // compiler that warns of unhandled enumerators points here when RunKind grows.
  switch (line.kind) {
    case RunKind::help:
      // Written with fputs because the text contains "%n", which printf would take for a
      // conversion, and because it already ends in a newline, where puts would add a second.
      std::fputs(usageText, stdout);
      // Asked after the write, so that output that did not arrive can turn the exit code into 1.
      return standardOutputWritten() ? 0 : 1;
    case RunKind::version:
      // The version is joined to the name by the compiler, so MAZELOGRAF_VERSION must be defined
      // as a string literal.
      std::puts("mazelograf " MAZELOGRAF_VERSION);
      return standardOutputWritten() ? 0 : 1;
    case RunKind::refused:
      // The parser leaves only the few words of the reason: "unknown option --foo" becomes
      // "unknown option --foo (see mazelograf --help)".
      complain(line.refusal + " (see mazelograf --help)");
      return 2;
    case RunKind::list:
    case RunKind::print:
    case RunKind::importWords:
    case RunKind::exportWords:
    case RunKind::menus:
      break;
  }
  // The first fault found wins and the later checks are skipped, so the user is told of one thing
  // at a time.
  std::optional<std::string> fault = platform::environmentFault();
  // hidingRulesOfEnvironment takes a wrong value for unset, so without this check a misspelt
  // direction would quietly give the default ones. It holds for each kind that gets here: a wrong
  // MAZELOGRAF_DIRECTIONS also stops --list, which hides no words.
  if (!fault) fault = hidingRulesFault();
  // Only puzzles are to avoid words; the list is read, and refused, before any of them.
  AvoidList avoid;
  // For the other kinds the list stays as it was built, and a bad avoid file does not keep them
  // from running.
  if (!fault && (line.kind == RunKind::menus || line.kind == RunKind::print)) {
    avoid = readAvoidList(line.avoid);
    // An empty fault text means that the list was read; anything else joins the faults above and
    // ends the run with 2.
    if (!avoid.fault.empty()) fault = avoid.fault;
  }
  if (fault) {
    complain(*fault);
    return 2;
  }
  // A reference into avoid, which lives until main returns, so the lists are handed on without a
  // copy.
  const AvoidedWordLists& avoided = avoid.words;
  // Printer and clock are locals of main and so outlive the display and keyboard, which belong to
  // the function that does the run.
  platform::ChannelPrinter printer(line.kind == RunKind::menus);
  platform::SystemClock clock;
  // Installed before the branch because both ways of running share them; each way then installs
  // its own display and keyboard.
  platform::installPrinter(printer);
  platform::installClock(clock);
  return line.kind == RunKind::menus ? runMenus(avoided) : runWithoutTerminal(line, avoided);
}
