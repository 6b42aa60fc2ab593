#pragma once
// The runs without a terminal: the subject list, printer puzzles of one subject made as
// main-menu choice "2" makes them, and a subject's words brought in and out. Both find the settings
// and the data directory as start-up does before its dialog. Where the menus would ask the user
// about a failed data file, the run says so on standard error and skips, as Esc would; every
// failure is named on standard error. Each returns the program's exit code: 0, or 1 after a
// failure.

#include <string_view>

#include "generator/avoided_words.h"
#include "shell/command_line.h"

int listSubjects();
// The copies of a --print line: puzzles of the subject whose name (any case) or position it
// gives; its size and directions hold for this run instead of the settings and the environment,
// and its puzzles spell none of the words `avoided`.
int printSubjectPuzzles(const CommandLine& line, const AvoidedWordLists& avoided = {});
// The words of a word list file (or standard input) added to the subject of that name, made anew
// when there is none; each line changed or dropped is named on standard error.
int importWords(const CommandLine& line);
// The words of the subject named or numbered `subject`, one a line, on standard output.
int exportWords(std::string_view subject);
