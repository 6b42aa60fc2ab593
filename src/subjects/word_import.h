#pragma once
// The lines of a plain word list, in UTF-8, as words of a subject: each line one word, brought to
// the capitals of the subject's alphabet and blanks that the word list editor stores, or dropped
// with its reason.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/alphabets.h"

enum class LineDrop { none, blank, control, doesNotFold, tooFewLetters, tooLong };

struct ImportedWord {
  platform::AlphabetId alphabet = platform::latinAlphabet;
  std::string word;  // bytes of the alphabet's text code
  // How the line was changed besides its letters' case, in a few words each; empty when the word
  // is the line in capitals.
  std::vector<std::string> changes;
  LineDrop drop = LineDrop::none;
  std::string culprit;  // for control and doesNotFold: the first such character, in UTF-8
};

// The lines of a text, each ended by CR, LF or CR LF, the last one also without.
std::vector<std::string_view> wordListLines(std::string_view text);
// A UTF-8 line as a word: blanks trimmed at both ends, letters folded to the alphabet's capitals,
// other characters than letters and blanks removed. A line that holds a control character is
// dropped. Outside latin, a letter written with combining marks after it counts as the one
// letter they compose where the alphabet has it.
ImportedWord importedWord(std::string_view line,
                          platform::AlphabetId alphabet = platform::latinAlphabet);
// The word in UTF-8, for a message.
std::string wordShown(const ImportedWord& word);
// Why the word is dropped, for a message.
std::string dropReason(const ImportedWord& word);
// UTF-8 text as a message shows it: at most 60 characters, "..." after them when there are more,
// and each control or invisible character as its code ("<U+001B>"), so that none reaches the
// terminal.
std::string shownText(std::string_view text);

// A subject description in UTF-8 as the add-subject dialog stores it, in the alphabet's text code:
// typographic quotes and dashes as their plain signs, letters folded and upper case, other
// characters from blank to "z" as they are (letters A to Z upper case), 1 to 30 of them; none
// when it is empty or holds another.
std::optional<std::string> importedDescription(
    std::string_view text, platform::AlphabetId alphabet = platform::latinAlphabet);
