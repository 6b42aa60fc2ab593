#include "shell/command_line.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "platform/text/alphabets.h"
#include "platform/text/letters.h"
#include "platform/unicode/encodings.h"
#include "settings/settings.h"
#include "subjects/word_import.h"

namespace {

// An option and what its value is, as its refusal says it; an option without a value takes none.
struct OptionRule {
  std::string_view name;
  std::string_view value;
};

constexpr OptionRule optionRules[] = {
    {"--help", {}},
    {"--version", {}},
    {"--list", {}},
    {"--print", "a subject, by its name or position"},
    {"--copies", "a number from 1 to 999"},
    {"--size", "ROWSxCOLUMNS, from 8x5 to 55x36, or fit"},
    {"--directions", directionSetValues},
    {"--unique", {}},
    {"--avoid", "a file of words to avoid, one a line, or none"},
    {"--import",
     "a subject name of 1 to 8 characters, a letter or blank first, then letters, digits or "
     "blanks"},
    {"--description", "1 to 30 letters, digits, blanks or signs"},
    {"--alphabet", "the code of an alphabet: "},
    {"--from-encoding", "the name of an encoding, such as windows-1252, iso-8859-1 or utf-16"},
    {"--export", "a subject, by its name or position"},
};

// One argument as read: an option with its value, or a plain argument (no name).
struct Given {
  std::string_view name;
  std::string_view value;
};

struct Reading {
  std::vector<Given> given;
  std::string refusal;
};

CommandLine only(RunKind kind) {
  CommandLine line;
  line.kind = kind;
  return line;
}

CommandLine refused(std::string refusal) {
  CommandLine line = only(RunKind::refused);
  line.refusal = std::move(refusal);
  return line;
}

// A lone "-" is a plain argument (standard input, where a file is asked for).
bool looksLikeOption(std::string_view argument) {
  return argument.size() > 1 && argument.front() == '-';
}

const OptionRule* ruleOf(std::string_view name) {
  const auto* rule = std::ranges::find(optionRules, name, &OptionRule::name);
  return rule == std::end(optionRules) ? nullptr : rule;
}

// The codes of the alphabets, as a refusal names them: "latin, de, ... or sr".
std::string alphabetCodes() {
  std::string codes;
  const int count = platform::alphabetCount();
  for (int id = 0; id < count; ++id) {
    codes += id == 0 ? "" : id + 1 == count ? " or " : ", ";
    codes += platform::alphabetOf(static_cast<platform::AlphabetId>(id)).code;
  }
  return codes;
}

std::string needsValue(const OptionRule& rule) {
  const std::string codes = rule.name == "--alphabet" ? alphabetCodes() : "";
  return std::string(rule.name) + " needs " + std::string(rule.value) + codes;
}

// Splits the arguments into options with their values, given as "--option VALUE" or
// "--option=VALUE", and plain arguments. A value that looks like an option is taken only after
// "=", so that a forgotten value does not swallow the next option.
Reading readArguments(const std::vector<std::string_view>& arguments) {
  Reading reading;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!looksLikeOption(argument)) {
      reading.given.push_back({{}, argument});
      continue;
    }
    // In "--copies=3" the sign is at index 8, so the name is the first 8 characters and the value
    // starts at 9. Without a sign find gives npos, and substr then takes the whole argument as the
    // name. Later equals signs stay in the value.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const OptionRule* rule = ruleOf(name);
    if (!rule) return {{}, "unknown option " + std::string(name)};
    const bool attached = equals != std::string_view::npos;
    if (rule->value.empty()) {
      if (attached) return {{}, std::string(name) + " takes no value"};
      reading.given.push_back({name, {}});
    } else if (attached) {
      if (equals + 1 == argument.size()) return {{}, needsValue(*rule)};
      reading.given.push_back({name, argument.substr(equals + 1)});
    } else if (i + 1 < arguments.size() && !looksLikeOption(arguments[i + 1])) {
      reading.given.push_back({name, arguments[++i]});
    } else {
      return {{}, needsValue(*rule)};
    }
  }
  return reading;
}

// The whole text must be one number that fits an int: "12x" stops at the x and fails, as do an
// empty text and a number too large. The number may have been written even then (12 here), so it
// counts only when the result is true.
bool readNumber(std::string_view text, int& number) {
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && rest == end;
}

bool readCopies(std::string_view text, int& copies) {
  return readNumber(text, copies) && copies >= 1 && copies <= maxCopies;
}

// ROWSxCOLUMNS within the printer puzzle's limits.
std::optional<GridSize> readSize(std::string_view text) {
  // "15x20" gives 15 rows and 20 columns, while "15x20x3" fails because "20x3" is not a number.
  // The test for npos must come first, since npos + 1 wraps to 0 and the columns would be read
  // from the start of the text.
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

// Takes one option of --print into the line; false when its value is not one it takes.
bool takePrintOption(const Given& option, CommandLine& line) {
  if (option.name == "--print") {
    line.subject = option.value;
  } else if (option.name == "--copies") {
    return readCopies(option.value, line.copies);
  } else if (option.name == "--size") {
    line.sizeFit = option.value == "fit";
    line.size = readSize(option.value);
    return line.sizeFit || line.size.has_value();
  } else if (option.name == "--directions") {
    line.directions = parseDirectionSet(option.value);
    return line.directions.has_value();
  } else if (option.name == "--unique") {
    line.eachWordOnce = true;
  } else if (option.name == "--avoid") {
    line.avoid = std::string(option.value);
  }
  return true;
}

// --print SUBJECT and the options that shape its run, each once, in any order.
CommandLine parsePrint(const std::vector<Given>& given) {
  CommandLine line = only(RunKind::print);
  std::set<std::string_view> seen;
  for (const Given& option : given) {
    if (option.name.empty()) return refused("unexpected argument " + std::string(option.value));
    // insert reports false for a name already in the set, so a second "--copies" is refused before
    // its value is read.
    if (!seen.insert(option.name).second) return refused(std::string(option.name) + " given twice");
    // ruleOf cannot give null here: readArguments let through only names it found in the same
    // table.
    if (!takePrintOption(option, line)) return refused(needsValue(*ruleOf(option.name)));
  }
  // given is not empty, and a plain argument would have been refused above, so the first entry has
  // an option's name to put in the message.
  if (!seen.contains("--print"))
    return refused(std::string(given.front().name) + " goes with --print SUBJECT");
  return line;
}

// A name the add-subject dialog's name field takes, in capitals.
std::optional<std::string> readSubjectName(std::string_view text) {
  std::string name;
  for (const char c : text) {
    const bool letter = isCapital(c) || isSmallLetter(c);
    const bool digit = c >= '0' && c <= '9';
    // "cat 4" becomes "CAT 4", but "4cats" is refused at its first character because name is still
    // empty then.
    if (!letter && c != ' ' && (name.empty() || !digit)) return std::nullopt;
    name += upperCaseOf(c);
  }
  if (name.empty() || name.size() > 8) return std::nullopt;
  return name;
}

// Takes one option of --import into the line; false when its value is not one it takes. The
// description is read once the alphabet it is written in is known.
bool takeImportOption(const Given& option, CommandLine& line) {
  if (option.name == "--import") {
    const std::optional<std::string> name = readSubjectName(option.value);
    line.subject = name.value_or("");
    return name.has_value();
  }
  if (option.name == "--from-encoding") {
    line.fromEncoding = option.value;
    return platform::encodingKnown(option.value);
  }
  if (option.name == "--alphabet") {
    std::string code;  // in any case
    for (const char c : option.value) code += isCapital(c) ? static_cast<char>(c - 'A' + 'a') : c;
    line.alphabet = platform::alphabetCoded(code);
    return line.alphabet.has_value();
  }
  return true;
}

bool goesWithImport(std::string_view name) {
  return name == "--import" || name == "--description" || name == "--from-encoding" ||
         name == "--alphabet";
}

// --import NAME [--description TEXT] [--from-encoding NAME] [--alphabet CODE] FILE.
CommandLine parseImport(const std::vector<Given>& given) {
  CommandLine line = only(RunKind::importWords);
  std::set<std::string_view> seen;
  const auto description = std::ranges::find(given, "--description", &Given::name);
  for (const Given& option : given) {
    if (option.name.empty()) {
      if (!line.wordFile.empty())
        return refused("unexpected argument " + std::string(option.value));
      line.wordFile = option.value;
    } else if (!goesWithImport(option.name)) {
      return refused(std::string(option.name) + " does not go with --import");
    } else if (!seen.insert(option.name).second) {
      return refused(std::string(option.name) + " given twice");
    } else if (!takeImportOption(option, line)) {
      return refused(needsValue(*ruleOf(option.name)));
    }
  }
  if (!seen.contains("--import")) {
    const auto other = std::ranges::find_if(given, [](const Given& option) {
      return option.name != "--import" && !option.name.empty();
    });
    return refused(std::string(other->name) + " goes with --import NAME");
  }
  if (description != given.end()) {
    line.description =
        importedDescription(description->value, line.alphabet.value_or(platform::latinAlphabet));
    if (!line.description) return refused(needsValue(*ruleOf("--description")));
  }
  if (line.wordFile.empty())
    return refused("--import needs a word list file, or - for standard input");
  return line;
}

// The runs that take no other argument.
std::optional<RunKind> loneRun(std::string_view name) {
  if (name == "--help") return RunKind::help;
  if (name == "--version") return RunKind::version;
  if (name == "--list") return RunKind::list;
  if (name == "--export") return RunKind::exportWords;
  return std::nullopt;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
  const Reading reading = readArguments(arguments);
  if (!reading.refusal.empty()) return refused(reading.refusal);
  const std::vector<Given>& given = reading.given;
  if (given.empty()) return {};
  for (const Given& option : given) {
    const std::optional<RunKind> kind = loneRun(option.name);
    if (!kind) continue;
    if (given.size() > 1) return refused(std::string(option.name) + " takes no other arguments");
    CommandLine line = only(*kind);
    line.subject = option.value;
    return line;
  }
  if (std::ranges::any_of(given, [](const Given& option) { return goesWithImport(option.name); }))
    return parseImport(given);
  return parsePrint(given);
}
