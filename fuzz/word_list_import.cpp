// A word list from outside: every word kept is one the word list editor could have stored, a word
// named as unchanged is its line in capitals, and no message text shows a control character.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "subjects/word_import.h"
#include "subjects/word_list_text.h"

namespace {

bool storable(const std::string& word) {
  if (word.size() > 19 || word.front() == ' ' || word.back() == ' ') return false;
  int letters = 0;
  for (const char c : word) {
    if (c != ' ' && (c < 'A' || c > 'Z')) return false;
    letters += c != ' ';
  }
  return letters >= 2;
}

bool inCapitals(std::string_view line, const std::string& word) {
  if (line.size() != word.size()) return false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i] >= 'a' && line[i] <= 'z' ? static_cast<char>(line[i] - 32) : line[i];
    if (c != word[i]) return false;
  }
  return true;
}

bool holdsControl(const std::string& text) {
  for (const char c : text) {
    if ((c >= 0 && c < ' ') || c == 0x7F) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const WordListText list = readWordListText(bytes, "");
  if (list.badLine < 0 || (list.badLine > 0 && !list.text.empty())) __builtin_trap();
  for (const std::string_view line : wordListLines(list.text)) {
    const ImportedWord word = importedWord(line);
    if (word.drop == LineDrop::none && !storable(word.word)) __builtin_trap();
    if (word.drop == LineDrop::none && word.changes.empty() && !inCapitals(line, word.word))
      __builtin_trap();
    if (holdsControl(shownText(line)) || holdsControl(dropReason(word))) __builtin_trap();
    for (const std::string& change : word.changes) {
      if (holdsControl(change)) __builtin_trap();
    }
  }
  return 0;
}
