#pragma once
// What the command line asks for: the menus (no arguments), the usage text, the version, the
// subject list, printer puzzles of one subject, or a subject's words brought in from a word list
// or out; anything else is refused. An option's value
// follows it as the next argument or after "=" ("--copies 3", "--copies=3").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/directions.h"
#include "platform/text/alphabets.h"

enum class RunKind { menus, help, version, list, print, importWords, exportWords, refused };

struct GridSize {
  int rows = 0;
  int columns = 0;
  friend bool operator==(const GridSize&, const GridSize&) = default;
};

struct CommandLine {
  RunKind kind = RunKind::menus;
  // For print and export: a subject's name (any case) or position; for import: its name, in
  // capitals.
  std::string subject;
  int copies = 1;  // for print: 1 to 999
  // For print: this run's puzzle size (or the largest of the settings' shape that the subject
  // fills) and directions, and whether each word is found once.
  std::optional<GridSize> size;
  bool sizeFit = false;
  std::optional<DirectionSet> directions;
  bool eachWordOnce = false;
  // For print: the file of words to avoid, or "none", over MAZELOGRAF_AVOID.
  std::optional<std::string> avoid;
  // For import: the description of a new subject as it is stored, the word list's file ("-" for
  // standard input) and its encoding when the command line names it.
  std::optional<std::string> description;
  // For import: the alphabet the command line names for a new subject (latin when it names none).
  std::optional<platform::AlphabetId> alphabet;
  std::string wordFile;
  std::string fromEncoding;
  std::string refusal;  // for refused: what is wrong, in a few words ("unknown option --foo")
};

inline constexpr int maxCopies = 999;

// The arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);
