#include "shell/command_line.h"

#include <charconv>

namespace {

CommandLine only(RunKind kind) {
  CommandLine line;
  line.kind = kind;
  return line;
}

CommandLine refused(std::string refusal = {}) {
  CommandLine line = only(RunKind::refused);
  line.refusal = std::move(refusal);
  return line;
}

bool isOption(std::string_view argument) { return argument.starts_with("--"); }

bool readCopies(std::string_view text, int& copies) {
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, copies);
  return error == std::errc() && rest == end && copies >= 1 && copies <= maxCopies;
}

// --print SUBJECT and --copies N, each once, in either order.
CommandLine parsePrint(const std::vector<std::string_view>& arguments) {
  CommandLine line = only(RunKind::print);
  bool subjectGiven = false;
  bool copiesGiven = false;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string_view option = arguments[i];
    const bool valueFollows = i + 1 < arguments.size() && !isOption(arguments[i + 1]);
    if (option == "--print" && !subjectGiven) {
      if (!valueFollows) return refused("--print needs a subject, by its name or position");
      line.subject = arguments[i + 1];
      subjectGiven = true;
    } else if (option == "--copies" && !copiesGiven) {
      if (!valueFollows || !readCopies(arguments[i + 1], line.copies)) {
        return refused("--copies needs a number from 1 to 999");
      }
      copiesGiven = true;
    } else {
      return refused();
    }
  }
  if (!subjectGiven) return refused("--copies goes with --print SUBJECT");
  return line;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
  if (arguments.empty()) return {};
  if (arguments.size() == 1) {
    if (arguments[0] == "--help") return only(RunKind::help);
    if (arguments[0] == "--version") return only(RunKind::version);
    if (arguments[0] == "--list") return only(RunKind::list);
  }
  if (arguments[0] == "--print" || arguments[0] == "--copies") return parsePrint(arguments);
  return refused();
}
