/*
 * Turns UTF-8 text into words of capitals and blanks, and a subject description into its stored
 * form. wordListLines cuts the text into views, firstLineNotUtf8 finds the first malformed line,
 * and importedWord decodes a line, trims it, folds it through foldCharacter, rewrites IJ and picks
 * a drop reason at the end. Check the lines with firstLineNotUtf8 first: importedWord takes a
 * malformed line for an empty one and drops it as blank. The views point into the caller's text,
 * which must outlive them.
 */
#include "subjects/word_import.h"

#include <algorithm>
#include <optional>

#include "subjects/letter_folding.h"

namespace {

// dropReason spells out the same 19 in its message, and WordText in word_list_edit.h holds 19
// characters, so the three change together.
constexpr int longestWord = 19;

// The bytes are a view into the decoded text. They let foldCharacters see whether folding changed
// a character, and quote it as it was typed.
struct Decoded {
  char32_t character;
  std::string_view bytes;
};

// The length of a sequence that starts with `lead`, 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms; continuation bytes,
  // 0x80 to 0xBF, fall through to 0 as well.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
std::optional<std::vector<Decoded>> decodeUtf8(std::string_view text) {
  std::vector<Decoded> decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequenceLength(lead);
    // Tested before any continuation byte is read, so text that breaks off inside a character
    // fails instead of being read past its end.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
    // The shift leaves the lead byte's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
    // For C3 89 that gives 3, and the loop makes it 3 << 6 | 9 = 0xC9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = c << 6 | (next & 0x3F);
    }
    // Indexed by length. E0 80 80 passes the byte tests but gives 0, below the 0x800 that three
    // bytes must reach, so it is refused as overlong.
    const char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < lowest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    decoded.push_back({c, text.substr(i, static_cast<std::size_t>(length))});
    i += static_cast<std::size_t>(length);
  }
  return decoded;
}

bool isBlank(const Decoded& d) { return foldCharacter(d.character).kind == CharacterKind::blank; }

// Keeps each kind of change once, in the order first met: three accented letters still give one
// "accents removed".
void note(std::vector<std::string>& changes, const std::string& change) {
  if (std::ranges::find(changes, change) == changes.end()) changes.push_back(change);
}

// Cuts blanks off both ends; true when there were any.
bool trimBlanks(std::string& text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  const std::string trimmed =
      first == std::string::npos ? "" : text.substr(first, last - first + 1);
  const bool cut = trimmed.size() != text.size();
  text = trimmed;
  return cut;
}

bool replaceIjByY(std::string& text) {
  bool replaced = false;
  // Ends because each replacement shortens the text and a Y cannot form a new IJ: "IJSVRIJ"
  // becomes "YSVRIJ", then "YSVRY".
  for (auto at = text.find("IJ"); at != std::string::npos; at = text.find("IJ")) {
    text.replace(at, 2, "Y");
    replaced = true;
  }
  return replaced;
}

// Folds the characters between the trimmed ends, noting each kind of change.
void foldCharacters(const std::vector<Decoded>& characters, ImportedWord& result) {
  std::string removed;
  for (const Decoded& d : characters) {
    const FoldedCharacter folded = foldCharacter(d.character);
    switch (folded.kind) {
      case CharacterKind::letter:
        // An accented small letter is noted for its accent alone; a plain capital equals its
        // folded form and brings no note.
        if (folded.accentRemoved)
          note(result.changes, "accents removed");
        else if (d.bytes != folded.folded)
          note(result.changes, "upper case");
        result.word += folded.folded;
        break;
      case CharacterKind::blank:
        if (d.bytes != " ") note(result.changes, "blanks made plain");
        result.word += ' ';
        break;
      case CharacterKind::mark:
        note(result.changes, "accents removed");
        break;
      case CharacterKind::otherLetter:
        // The loop goes on after such a letter, but importedWord drops the line whatever the word
        // has become.
        if (result.unfoldable.empty()) result.unfoldable = d.bytes;
        break;
      case CharacterKind::notALetter:
        // Gathered over the whole line, so that a single note quotes all removed characters in
        // their order.
        removed += d.bytes;
        break;
    }
  }
  if (!removed.empty()) note(result.changes, "\"" + removed + "\" removed");
}

}  // namespace

std::vector<std::string_view> wordListLines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // Without a further LF, find gives npos and the rest of the text is the line. Empty lines
    // inside the text are kept, so positions match line numbers, but a final LF adds no empty
    // line.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // After a last line without LF, end + 1 lies past the end, and remove_prefix must not go
    // beyond the size.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

int firstLineNotUtf8(const std::vector<std::string_view>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!decodeUtf8(lines[i])) return static_cast<int>(i) + 1;
  }
  return 0;
}

ImportedWord importedWord(std::string_view line) {
  ImportedWord result;
  std::vector<Decoded> characters = decodeUtf8(line).value_or(std::vector<Decoded>{});
  const auto first = std::ranges::find_if_not(characters, isBlank);
  // base() of the reverse iterator stands one past the last character that is not blank. On an
  // all-blank line first is the end and last the beginning, hence the >= below.
  const auto last = std::find_if_not(characters.rbegin(), characters.rend(), isBlank).base();
  if (first >= last) {
    result.drop = LineDrop::blank;
    return result;
  }
  if (first != characters.begin() || last != characters.end())
    note(result.changes, "blanks trimmed");
  foldCharacters({first, last}, result);
  // Comes after folding, so that a small "ij" is already IJ here.
  if (replaceIjByY(result.word)) note(result.changes, "IJ made Y");
  // A second trim, because a removed character at an end can expose a blank: "- JAN" folds to "
  // JAN".
  if (trimBlanks(result.word)) note(result.changes, "blanks trimmed");
  const auto letters = std::ranges::count_if(result.word, [](char c) { return c != ' '; });
  // A letter that does not fold comes first, since the word lacks it and its count and length
  // would mislead. Letters are counted after IJ became Y, so "IJ" alone is too short, while the
  // length includes inner blanks.
  if (!result.unfoldable.empty())
    result.drop = LineDrop::doesNotFold;
  else if (letters < 2)
    result.drop = LineDrop::tooFewLetters;
  else if (result.word.size() > longestWord)
    result.drop = LineDrop::tooLong;
  return result;
}

std::string dropReason(const ImportedWord& word) {
  switch (word.drop) {
    case LineDrop::none:
    case LineDrop::blank:
      break;
    case LineDrop::tooFewLetters:
      return "fewer than two letters";
    case LineDrop::tooLong:
      return word.word + " is longer than 19 characters";
    case LineDrop::doesNotFold:
      return word.unfoldable + " has no form in the letters A to Z";
  }
  return "no word";
}

// Unlike importedWord, this neither trims nor rewrites IJ, and one character it cannot store
// refuses the whole text. Letters and blanks are tried first, so small letters are folded before
// the range up to "z" would take them as they are. Marks are skipped, and an empty text gives an
// empty description, not none.
std::optional<std::string> importedDescription(std::string_view text) {
  const std::optional<std::vector<Decoded>> characters = decodeUtf8(text);
  if (!characters) return std::nullopt;
  std::string description;
  for (const Decoded& d : *characters) {
    const FoldedCharacter folded = foldCharacter(d.character);
    if (folded.kind == CharacterKind::letter || folded.kind == CharacterKind::blank)
      description += folded.folded;
    else if (d.character >= ' ' && d.character <= 'z')
      description += static_cast<char>(d.character);
    else if (folded.kind != CharacterKind::mark)
      return std::nullopt;
  }
  // Measured after folding, so skipped marks do not count towards the 30.
  if (description.size() > 30) return std::nullopt;
  return description;
}
