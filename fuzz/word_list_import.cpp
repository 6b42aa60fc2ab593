// A word list from outside: every word kept is one the word list editor could have stored.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "subjects/word_import.h"

namespace {

bool storable(const std::string& word) {
  if (word.size() > 19 || word.front() == ' ' || word.back() == ' ') return false;
  if (word.find("IJ") != std::string::npos) return false;
  int letters = 0;
  for (const char c : word) {
    if (c != ' ' && (c < 'A' || c > 'Z')) return false;
    // Spaces are allowed but not counted as letters: "A B" counts two and passes, while "A" counts
    // one and is refused.
    letters += c != ' ';
  }
  return letters >= 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> lines = wordListLines(text);
  const int bad = firstLineNotUtf8(lines);
  if (bad < 0 || bad > static_cast<int>(lines.size())) __builtin_trap();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The bad line is numbered from 1, so with bad = 3 the lines at index 0 and 1 are checked and
    // the loop stops at index 2; with 0 it runs through all lines.
    if (static_cast<int>(i) + 1 == bad) break;
    const ImportedWord word = importedWord(lines[i]);
    if (word.drop == LineDrop::none && !storable(word.word)) __builtin_trap();
    // A kept word that reports no changes must equal its line exactly, so an alteration that goes
    // unreported traps.
    if (word.drop == LineDrop::none && word.changes.empty() && word.word != lines[i])
      __builtin_trap();
  }
  return 0;
}
