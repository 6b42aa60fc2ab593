#pragma once
// The runs without a terminal: the subject list, and printer puzzles of one subject made as
// main-menu choice "2" makes them. Both find the settings and the data directory as start-up
// does before its dialog. Where the menus would ask the user about a failed data file, the run
// says so on standard error and skips, as Esc would; every failure is named on standard error.
// Each returns the program's exit code: 0, or 1 after a failure.

#include <string_view>

#include "shell/command_line.h"

int listSubjects();
// The copies of a --print line: puzzles of the subject whose name (any case) or position it
// gives; its size and directions hold for this run instead of the settings and the environment.
int printSubjectPuzzles(const CommandLine& line);
