#include "shell/avoid_list.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/files/environment_value.h"
#include "platform/files/input_file.h"
#include "platform/files/program_files.h"
#include "platform/text/alphabets.h"
#include "subjects/word_import.h"
#include "subjects/word_list_text.h"

namespace {

constexpr const char* avoidVariable = "MAZELOGRAF_AVOID";
// Shorter words would rule out too many letters next to each other.
constexpr int fewestLetters = 3;

// The line folded into the alphabet, its blanks removed.
ImportedWord foldedLine(std::string_view line, platform::AlphabetId alphabet) {
  ImportedWord imported = importedWord(line, alphabet);
  std::erase(imported.word, ' ');
  return imported;
}

// The lines of the file as words of latin and, for `everyAlphabet`, of every alphabet they fold
// to; `source` names the file in a fault.
AvoidList wordsOfText(std::string_view text, const std::string& source, bool everyAlphabet) {
  AvoidList list;
  const WordListText decoded = readWordListText(text, "");
  if (decoded.badLine > 0) {
    list.fault = source + " is not " + decoded.encoding + " text: line " +
                 std::to_string(decoded.badLine) + " is not";
    return list;
  }
  const int alphabets = everyAlphabet ? platform::alphabetCount() : 1;
  std::vector<std::vector<std::string>> words(static_cast<std::size_t>(alphabets));
  const std::vector<std::string_view> lines = wordListLines(decoded.text);
  for (std::size_t i = 0; i < lines.size() && list.fault.empty(); ++i) {
    const ImportedWord latin = foldedLine(lines[i], platform::latinAlphabet);
    if (latin.drop == LineDrop::blank) continue;
    const std::string line = source + " line " + std::to_string(i + 1) + ": ";
    bool kept = false;
    for (int id = 0; id < alphabets && list.fault.empty(); ++id) {
      const auto alphabet = static_cast<platform::AlphabetId>(id);
      const ImportedWord imported = id == 0 ? latin : foldedLine(lines[i], alphabet);
      if (imported.drop != LineDrop::none) continue;
      if (static_cast<int>(imported.word.size()) < fewestLetters) {
        list.fault =
            line + wordShown(imported) + " has fewer than 3 letters, too short a word to avoid";
      } else {
        words[static_cast<std::size_t>(id)].push_back(imported.word);
        kept = true;
      }
    }
    if (list.fault.empty() && !kept) list.fault = line + dropReason(latin);
  }
  if (!list.fault.empty()) return list;
  for (int id = 0; id < alphabets; ++id)
    list.words.add(
        AvoidedWords(words[static_cast<std::size_t>(id)], static_cast<platform::AlphabetId>(id)));
  return list;
}

AvoidList readFrom(const std::string& path, const std::string& naming, bool everyAlphabet) {
  std::string failure;
  const std::optional<std::string> content = platform::readInputFile(path, failure);
  if (!content) return {{}, naming + "cannot read " + path + ": " + failure};
  return wordsOfText(*content, naming + path, everyAlphabet);
}

// The program's own list, beside it in a build or in the data directory of its prefix.
AvoidList programsList() {
  const std::vector<std::filesystem::path> places =
      platform::placesOfProgramFile(avoidListFile, MAZELOGRAF_DATA_DIR_FROM_BINARY);
  for (const std::filesystem::path& place : places) {
    std::error_code error;
    if (std::filesystem::exists(place, error)) return readFrom(place.string(), "", false);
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
  return readFrom(value, naming, true);
}
