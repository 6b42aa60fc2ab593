#pragma once
// The lines of a plain word list, in UTF-8, as words of a subject: each line one word, brought to
// the capitals and blanks that the word list editor stores, or dropped with its reason.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class LineDrop { none, blank, tooFewLetters, tooLong, doesNotFold };

struct ImportedWord {
  std::string word;
  // How the line was changed, in a few words each; empty when the word is the line as it stands.
  std::vector<std::string> changes;
  LineDrop drop = LineDrop::none;
  std::string unfoldable;  // for doesNotFold: the first such letter, in UTF-8
};

// The lines of a text ended by LF or CR LF, the last one also without; a byte-order mark at the
// start is no part of the first line.
std::vector<std::string_view> wordListLines(std::string_view text);
// The number, from 1, of the first line that is not UTF-8; 0 when all are.
int firstLineNotUtf8(const std::vector<std::string_view>& lines);
// A UTF-8 line as a word: blanks trimmed at both ends, accented letters folded, upper case, IJ as
// Y, other characters than letters and blanks removed.
ImportedWord importedWord(std::string_view line);
// Why the word is dropped, for a message.
std::string dropReason(const ImportedWord& word);

// A subject description in UTF-8 as the add-subject dialog stores it: letters folded and upper
// case, other characters from blank to "z" as they are, at most 30; none when it holds another.
std::optional<std::string> importedDescription(std::string_view text);
