#include "shell/avoid_list.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "platform/files/environment_value.h"
#include "platform/files/input_file.h"
#include "platform/files/program_files.h"
#include "subjects/word_import.h"
#include "subjects/word_list_text.h"

namespace {

constexpr const char* avoidVariable = "MAZELOGRAF_AVOID";
// Shorter words would rule out too many letters next to each other.
constexpr int fewestLetters = 3;

// The lines of the file as words; `source` names the file in a fault.
AvoidList wordsOfText(std::string_view text, const std::string& source) {
  AvoidList list;
  const WordListText decoded = readWordListText(text, "");
  if (decoded.badLine > 0) {
    list.fault = source + " is not " + decoded.encoding + " text: line " +
                 std::to_string(decoded.badLine) + " is not";
    return list;
  }
  const std::vector<std::string_view> lines = wordListLines(decoded.text);
  for (std::size_t i = 0; i < lines.size() && list.fault.empty(); ++i) {
    ImportedWord imported = importedWord(lines[i]);
    std::erase(imported.word, ' ');
    const std::string line = source + " line " + std::to_string(i + 1) + ": ";
    if (imported.drop == LineDrop::blank) continue;
    if (imported.drop != LineDrop::none)
      list.fault = line + dropReason(imported);
    else if (static_cast<int>(imported.word.size()) < fewestLetters)
      list.fault = line + imported.word + " has fewer than 3 letters, too short a word to avoid";
    else
      list.words.push_back(imported.word);
  }
  return list;
}

AvoidList readFrom(const std::string& path, const std::string& naming) {
  std::string failure;
  const std::optional<std::string> content = platform::readInputFile(path, failure);
  if (!content) return {{}, naming + "cannot read " + path + ": " + failure};
  return wordsOfText(*content, naming + path);
}

// The program's own list, beside it in a build or in the data directory of its prefix.
AvoidList programsList() {
  const std::vector<std::filesystem::path> places =
      platform::placesOfProgramFile(avoidListFile, MAZELOGRAF_DATA_DIR_FROM_BINARY);
  for (const std::filesystem::path& place : places) {
    std::error_code error;
    if (std::filesystem::exists(place, error)) return readFrom(place.string(), "");
  }
  return {{},
          "the list of words to avoid is missing: it is neither at " + places.front().string() +
              " nor at " + places.back().string() + "; MAZELOGRAF_AVOID=none goes without it"};
}

}  // namespace

AvoidList readAvoidList(const std::optional<std::string>& option) {
  const std::string variable = platform::environmentValue(avoidVariable);
  const std::string value = option ? *option : variable;
  const std::string naming = option ? "--avoid: " : std::string(avoidVariable) + ": ";
  if (value == "none") return {};
  if (value.empty()) return programsList();
  // Standard input is the terminal of the menus, or a pipe for the words of an import.
  if (value == "-") return {{}, naming + "takes a file or none"};
  return readFrom(value, naming);
}
