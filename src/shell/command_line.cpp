#include "shell/command_line.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "settings/settings.h"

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

bool readNumber(std::string_view text, int& number) {
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && rest == end;
}

bool readCopies(std::string_view text, int& copies) {
  return readNumber(text, copies) && copies >= 1 && copies <= maxCopies;
}

std::string sizeLimits() {
  const PuzzleSizeLimits limits{};
  return std::to_string(limits.printerMinRows) + "x" + std::to_string(limits.printerMinColumns) +
         " to " + std::to_string(limits.printerMaxRows) + "x" +
         std::to_string(limits.printerMaxColumns);
}

// ROWSxCOLUMNS within the printer puzzle's limits.
std::optional<GridSize> readSize(std::string_view text) {
  const auto times = text.find_first_of("xX");
  GridSize size;
  if (times == std::string_view::npos || !readNumber(text.substr(0, times), size.rows) ||
      !readNumber(text.substr(times + 1), size.columns))
    return std::nullopt;
  const PuzzleSizeLimits limits{};
  const bool rowsFit = size.rows >= limits.printerMinRows && size.rows <= limits.printerMaxRows;
  const bool columnsFit =
      size.columns >= limits.printerMinColumns && size.columns <= limits.printerMaxColumns;
  if (!rowsFit || !columnsFit) return std::nullopt;
  return size;
}

// The options of one run, each at most once and in any order; an option with a value takes the
// next argument, which must not be an option itself.
class OptionReader {
 public:
  explicit OptionReader(const std::vector<std::string_view>& arguments) : arguments_(arguments) {}

  bool done() const { return next_ >= arguments_.size(); }
  std::string_view peek() const { return arguments_[next_]; }
  // Takes the option; false when it came before.
  bool takeOption(std::string_view option) {
    ++next_;
    return seen_.insert(std::string(option)).second;
  }
  std::optional<std::string_view> takeValue() {
    if (done() || isOption(peek())) return std::nullopt;
    return arguments_[next_++];
  }

 private:
  const std::vector<std::string_view>& arguments_;
  std::size_t next_ = 0;
  std::set<std::string> seen_;
};

constexpr std::string_view printOptions[] = {"--print", "--copies", "--size", "--directions"};

bool isPrintOption(std::string_view argument) {
  return std::ranges::find(printOptions, argument) != std::end(printOptions);
}

// One option of --print; an empty refusal for one it does not take.
std::optional<std::string> readPrintOption(OptionReader& reader, CommandLine& line) {
  const std::string_view option = reader.peek();
  if (!isPrintOption(option) || !reader.takeOption(option)) return "";
  const std::optional<std::string_view> value = reader.takeValue();
  if (option == "--print") {
    if (!value) return "--print needs a subject, by its name or position";
    line.subject = *value;
  } else if (option == "--copies") {
    if (!value || !readCopies(*value, line.copies)) return "--copies needs a number from 1 to 999";
  } else if (option == "--size") {
    line.size = value ? readSize(*value) : std::nullopt;
    if (!line.size) return "--size needs ROWSxCOLUMNS, from " + sizeLimits();
  } else {
    line.directions = value ? parseDirectionSet(*value) : std::nullopt;
    if (!line.directions) return "--directions needs " + std::string(directionSetValues);
  }
  return std::nullopt;
}

// --print SUBJECT with its options.
CommandLine parsePrint(const std::vector<std::string_view>& arguments) {
  CommandLine line = only(RunKind::print);
  OptionReader reader(arguments);
  while (!reader.done()) {
    if (const std::optional<std::string> refusal = readPrintOption(reader, line))
      return refused(*refusal);
  }
  if (line.subject.empty())
    return refused(std::string(arguments[0]) + " goes with --print SUBJECT");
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
  if (isPrintOption(arguments[0])) return parsePrint(arguments);
  return refused();
}
