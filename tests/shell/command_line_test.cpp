// What each command line asks for, and which ones are refused.

#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  std::vector<std::string_view> arguments;
  RunKind kind;
  std::string subject = {};
  int copies = 1;
  std::string refusal = {};
};

std::string joined(const std::vector<std::string_view>& arguments) {
  std::string text;
  for (std::string_view argument : arguments) text.append(argument).append(" ");
  return text;
}

TEST(CommandLine, EachArgumentListAsksForOneRunOrIsRefused) {
  const std::string needsSubject = "--print needs a subject, by its name or position";
  const std::string copiesRange = "--copies needs a number from 1 to 999";
  const Case cases[] = {
      {{}, RunKind::menus},
      {{"--help"}, RunKind::help},
      {{"--version"}, RunKind::version},
      {{"--list"}, RunKind::list},
      {{"--print", "animals"}, RunKind::print, "animals"},
      {{"--print", "3", "--copies", "20"}, RunKind::print, "3", 20},
      {{"--copies", "999", "--print", "FRUIT"}, RunKind::print, "FRUIT", 999},
      {{"--print", "A", "--copies", "1"}, RunKind::print, "A", 1},
      {{"--print"}, RunKind::refused, "", 1, needsSubject},
      {{"--print", "--copies", "2"}, RunKind::refused, "", 1, needsSubject},
      {{"--print", "A", "--copies", "0"}, RunKind::refused, "", 1, copiesRange},
      {{"--print", "A", "--copies", "1000"}, RunKind::refused, "", 1, copiesRange},
      {{"--print", "A", "--copies", "-3"}, RunKind::refused, "", 1, copiesRange},
      {{"--print", "A", "--copies", "2x"}, RunKind::refused, "", 1, copiesRange},
      {{"--print", "A", "--copies"}, RunKind::refused, "", 1, copiesRange},
      {{"--copies", "2"}, RunKind::refused, "", 1, "--copies goes with --print SUBJECT"},
      {{"--print", "A", "--print", "B"}, RunKind::refused},
      {{"--print", "A", "--copies", "2", "--copies", "3"}, RunKind::refused},
      {{"--print", "A", "B"}, RunKind::refused},
      {{"--print", "A", "--list"}, RunKind::refused},
      {{"--list", "--print", "A"}, RunKind::refused},
      {{"--list", "extra"}, RunKind::refused},
      {{"--help", "--version"}, RunKind::refused},
      {{"--colour"}, RunKind::refused},
      {{"animals"}, RunKind::refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(joined(c.arguments));
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.kind, c.kind);
    if (c.kind == RunKind::print) {
      EXPECT_EQ(line.subject, c.subject);
      EXPECT_EQ(line.copies, c.copies);
    }
    EXPECT_EQ(line.refusal, c.refusal);
  }
}

}  // namespace
