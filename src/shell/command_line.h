#pragma once
// What the command line asks for: the menus (no arguments), the usage text, the version, the
// subject list, or printer puzzles of one subject; anything else is refused. An option's value
// follows it as the next argument or after "=" ("--copies 3", "--copies=3").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/directions.h"

enum class RunKind { menus, help, version, list, print, refused };

struct GridSize {
  int rows = 0;
  int columns = 0;
};

struct CommandLine {
  RunKind kind = RunKind::menus;
  std::string subject;  // for print: a subject's name (any case) or position
  int copies = 1;       // for print: 1 to 999
  // For print: this run's puzzle size and directions.
  std::optional<GridSize> size;
  std::optional<DirectionSet> directions;
  std::string refusal;  // for refused: what is wrong, in a few words ("unknown option --foo")
};

inline constexpr int maxCopies = 999;

// The arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);
