/*
 * Decodes UTF-8 into characters, joins letters with their combining marks where the alphabet needs
 * it, and folds the result into a word or a description in the alphabet's text code. For a word,
 * importedWord trims the line and foldCharacters fills one ImportedWord, gathering the word, the
 * changes to report and the character that spoils the line. A drop set while folding goes before
 * the length checks that follow. The message functions then read the finished ImportedWord.
 * Decoded characters are views into the caller's text, which must stay in place while they are
 * used.
 */
#include "subjects/word_import.h"

#include <algorithm>
#include <optional>

#include "platform/text/letters.h"
#include "platform/text/utf8.h"
#include "platform/unicode/characters.h"
#include "subjects/letter_folding.h"

namespace {

// Compared with the size of the folded word, inner blanks included: 19 passes, 20 is tooLong.
// dropReason spells the number out in its message, so the two must change together.
constexpr int longestWord = 19;
constexpr std::size_t longestShownText = 60;

// `bytes` points into the decoded text itself; lettersOf relies on neighbouring characters lying
// next to each other in that one text.
struct Decoded {
  char32_t character;
  std::string_view bytes;
};

// One strictly decoded character at `at`; none where the bytes are no UTF-8.
std::optional<Decoded> decodeAt(std::string_view text, std::size_t at) {
  const std::optional<platform::Utf8Character> next = platform::firstUtf8Character(text.substr(at));
  if (!next) return std::nullopt;
  return Decoded{next->character, text.substr(at, next->length)};
}

// The first `most` characters of the text; none when they are no UTF-8.
std::optional<std::vector<Decoded>> decodeUtf8(std::string_view text,
                                               std::size_t most = std::string_view::npos) {
  std::vector<Decoded> decoded;
  // Bytes after the first `most` characters are not looked at, so an encoding error there does not
  // make the result none.
  for (std::size_t at = 0; at < text.size() && decoded.size() < most;) {
    const std::optional<Decoded> next = decodeAt(text, at);
    if (!next) return std::nullopt;
    decoded.push_back(*next);
    at += next->bytes.size();
  }
  return decoded;
}

bool mayBeShown(char32_t c) {
  const platform::UnicodeKind kind = platform::unicodeKindOf(c);
  return kind != platform::UnicodeKind::control && kind != platform::UnicodeKind::invisible;
}

bool isBlank(const Decoded& d) { return foldCharacter(d.character).kind == CharacterKind::blank; }

// Keeps each change once, in the order of first appearance, however many characters of the line
// cause it.
void note(std::vector<std::string>& changes, const std::string& change) {
  if (std::ranges::find(changes, change) == changes.end()) changes.push_back(change);
}

// Cuts blanks off both ends; true when there were any.
bool trimBlanks(std::string& text) {
  // For a text of nothing but blanks both searches give npos, and the result is empty. For "  AB "
  // they give 2 and 3, so two characters are kept.
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  const std::string trimmed =
      first == std::string::npos ? "" : text.substr(first, last - first + 1);
  const bool cut = trimmed.size() != text.size();
  text = trimmed;
  return cut;
}

// Whether the letter folds as the alphabet's own table writes it in capitals (Greek ά and Ά as Α,
// ς as Σ; Spanish é as E): that is how the language writes a word in a grid, no change to name.
bool foldedAsTheTableWrites(char32_t c, const FoldedCharacter& folded,
                            platform::AlphabetId alphabet) {
  // The lookup goes by the small letter, so both cases of a letter find the same capital. A letter
  // folded into several bytes cannot equal the single capital byte, so its change is still noted.
  const std::optional<unsigned char> capital =
      platform::takenOutCapitalByte(alphabet, platform::smallLetterOf(c));
  return capital && folded.folded == std::string(1, static_cast<char>(*capital));
}

void noteLetter(const Decoded& d, const FoldedCharacter& folded, ImportedWord& result) {
  if (foldedAsTheTableWrites(d.character, folded, result.alphabet)) return;
  if (folded.change == LetterChange::accentsRemoved) note(result.changes, "accents removed");
  if (folded.change == LetterChange::writtenOut)
    note(result.changes,
         std::string(d.bytes) + " made " + platform::textToUtf8(result.alphabet, folded.folded));
}

// The first character of a kind that drops the line.
void noteCulprit(const Decoded& d, LineDrop drop, ImportedWord& result) {
  // The first culprit stays, except that a control character takes the place of an earlier letter
  // that does not fold. A later letter never displaces a control character.
  if (result.culprit.empty() || (drop == LineDrop::control && result.drop != LineDrop::control)) {
    result.culprit = d.bytes;
    result.drop = drop;
  }
}

bool isMark(const Decoded& d) {
  return platform::unicodeKindOf(d.character) == platform::UnicodeKind::mark;
}

// The characters as the alphabet reads its letters: outside latin, a letter with the combining
// marks after it is the one character they compose where there is one (И and a breve as Й);
// latin folds them apart, as it always has.
std::vector<Decoded> lettersOf(const std::vector<Decoded>& characters,
                               platform::AlphabetId alphabet) {
  if (alphabet == platform::latinAlphabet) return characters;
  std::vector<Decoded> letters;
  for (auto at = characters.begin(); at != characters.end();) {
    // The search starts after `at`, so each group has at least one character and the loop moves on
    // even when the text begins with a mark.
    const auto end = std::find_if_not(at + 1, characters.end(), isMark);
    if (end - at > 1) {
      std::u32string sequence;
      for (auto part = at; part != end; ++part) sequence += part->character;
      const std::u32string composed = platform::composed(sequence);
      // The whole run must compose to a single character. Otherwise the letter goes on alone, and
      // its marks are taken up in the next rounds.
      if (composed.size() == 1) {
        const std::string_view last = (end - 1)->bytes;
        // Spans from the start of the letter to the end of its last mark, so a message shows the
        // letter as it was typed: И and a breve, two bytes each, give a view of four bytes.
        const auto length = static_cast<std::size_t>(last.data() + last.size() - at->bytes.data());
        letters.push_back({composed.front(), std::string_view(at->bytes.data(), length)});
        at = end;
        continue;
      }
    }
    letters.push_back(*at++);
  }
  return letters;
}

// Folds the characters between the trimmed ends, noting each kind of change.
void foldCharacters(const std::vector<Decoded>& characters, ImportedWord& result) {
  // Gathers the removed characters of the whole line, so that one note names them together instead
  // of one note for each.
  std::string removed;
  for (const Decoded& d : lettersOf(characters, result.alphabet)) {
    const FoldedCharacter folded = foldCharacter(d.character, result.alphabet);
    switch (folded.kind) {
      case CharacterKind::letter:
        noteLetter(d, folded, result);
        result.word += folded.folded;
        break;
      case CharacterKind::blank:
        if (d.bytes != " ") note(result.changes, "blanks made plain");
        result.word += ' ';
        break;
      case CharacterKind::mark:
        // Reached by the marks that lettersOf leaves apart: those of latin text, and elsewhere
        // those that compose with no letter. The mark adds nothing to the word.
        note(result.changes, "accents removed");
        break;
      case CharacterKind::otherLetter:
        // The loop goes on after a culprit, because a control character further along must still
        // be able to take over the drop. The word is then incomplete.
        noteCulprit(d, LineDrop::doesNotFold, result);
        break;
      case CharacterKind::control:
        noteCulprit(d, LineDrop::control, result);
        break;
      case CharacterKind::notALetter:
        removed += d.bytes;
        break;
    }
  }
  if (!removed.empty()) note(result.changes, "\"" + shownText(removed) + "\" removed");
}

// Gives 0 for an empty text or one that is no UTF-8. For a culprit made of a letter and its marks
// it gives the letter.
char32_t firstCharacterOf(std::string_view text) {
  const std::optional<std::vector<Decoded>> characters = decodeUtf8(text);
  return characters && !characters->empty() ? characters->front().character : 0;
}

std::string unfoldableReason(const std::string& letter, platform::AlphabetId alphabet) {
  const platform::Alphabet& letters = platform::alphabetOf(alphabet);
  const std::string noForm =
      letter + " has no form in the letters " +
      (alphabet == platform::latinAlphabet ? std::string("A to Z")
                                           : "of the " + std::string(letters.name) + " alphabet");
  // The first capital stands for the script of the whole alphabet. A letter of that same script
  // fails for lack of a decomposition; for a letter of another script, naming the script explains
  // more.
  const std::string script = platform::scriptNameOf(firstCharacterOf(letter));
  if (script == platform::scriptNameOf(letters.capitals.front()))
    return noForm + ": it has no decomposition into them";
  return noForm + ": it is a letter of the " + script + " script";
}

}  // namespace

std::vector<std::string_view> wordListLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // Without a further line end the search gives npos, which is cut to the size, so the last line
    // runs to the end of the text.
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.push_back(text.substr(0, end));
    const bool crlf = text.substr(end).starts_with("\r\n");
    // CR LF goes as one line end, or it would add an empty line. With "A\r\nB" three bytes go
    // first, then "B" alone, where the cut to the size keeps the removal within the text. A final
    // line end opens no extra line.
    text.remove_prefix(std::min(end + (crlf ? 2 : 1), text.size()));
  }
  return lines;
}

ImportedWord importedWord(std::string_view line, platform::AlphabetId alphabet) {
  ImportedWord result;
  result.alphabet = alphabet;
  // Bytes that are no UTF-8 leave no characters here, so such a line ends as LineDrop::blank.
  std::vector<Decoded> characters = decodeUtf8(line).value_or(std::vector<Decoded>{});
  const auto first = std::ranges::find_if_not(characters, isBlank);
  // Points just past the last character that is not blank. In a line of blanks alone `first` is
  // the end and `last` the beginning, which the next test catches together with the empty line.
  const auto last = std::find_if_not(characters.rbegin(), characters.rend(), isBlank).base();
  if (first >= last) {
    result.drop = LineDrop::blank;
    return result;
  }
  if (first != characters.begin() || last != characters.end())
    note(result.changes, "blanks trimmed");
  foldCharacters({first, last}, result);
  // Removing characters can bare new blanks at the ends: where a dash is removed, "- CAT" passes
  // the first trim unchanged and folds to " CAT". The note is not doubled when both trims cut
  // something.
  if (trimBlanks(result.word)) note(result.changes, "blanks trimmed");
  // Leaves before the length checks, which would otherwise replace the culprit's reason with one
  // about an incomplete word.
  if (result.drop != LineDrop::none) return result;
  // Blanks do not count as letters here, though they count towards the length: "A B" has two
  // letters and passes, and 18 letters with two blanks between them are too long.
  const auto letters = std::ranges::count_if(result.word, [](char c) { return c != ' '; });
  if (letters < 2)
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
    case LineDrop::control:
      return "it holds the control character " +
             platform::codePointName(firstCharacterOf(word.culprit));
    case LineDrop::doesNotFold:
      return unfoldableReason(word.culprit, word.alphabet);
    case LineDrop::tooFewLetters:
      return "fewer than two letters";
    case LineDrop::tooLong:
      return shownText(wordShown(word)) + " is longer than 19 characters";
  }
  return "no word";
}

std::string wordShown(const ImportedWord& word) {
  return platform::textToUtf8(word.alphabet, word.word);
}

std::string shownText(std::string_view text) {
  // Asks for one character more than is shown, just to learn whether "..." is due: of 75
  // characters 61 are decoded and 60 shown. A character replaced by its code still counts as one.
  // If the decoded part is no UTF-8, the result is empty.
  const std::vector<Decoded> characters =
      decodeUtf8(text, longestShownText + 1).value_or(std::vector<Decoded>{});
  std::string shown;
  for (std::size_t i = 0; i < characters.size() && i < longestShownText; ++i) {
    const Decoded& d = characters[i];
    shown += mayBeShown(d.character) ? std::string(d.bytes)
                                     : "<" + platform::codePointName(d.character) + ">";
  }
  if (characters.size() > longestShownText) shown += "...";
  return shown;
}

namespace {

struct PlainSign {
  char32_t typographic;
  char plain;
};

// The quotes, apostrophes and dashes that word processors put in place of the plain signs.
constexpr PlainSign plainSigns[] = {
    {U'‘', '\''}, {U'’', '\''}, {U'‚', '\''}, {U'‛', '\''}, {U'′', '\''}, {U'‹', '\''},
    {U'›', '\''}, {U'“', '"'},  {U'”', '"'},  {U'„', '"'},  {U'‟', '"'},  {U'″', '"'},
    {U'«', '"'},  {U'»', '"'},  {U'‐', '-'},  {U'‑', '-'},  {U'‒', '-'},  {U'–', '-'},
    {U'—', '-'},  {U'―', '-'},  {U'−', '-'},
};

// Gives 0 when the character is not in the table, which importedDescription reads as false.
char plainSignOf(char32_t c) {
  const auto* entry = std::ranges::find(plainSigns, c, &PlainSign::typographic);
  return entry == std::end(plainSigns) ? 0 : entry->plain;
}

}  // namespace

std::optional<std::string> importedDescription(std::string_view text,
                                               platform::AlphabetId alphabet) {
  const std::optional<std::vector<Decoded>> characters = decodeUtf8(text);
  if (!characters) return std::nullopt;
  std::string description;
  for (const Decoded& d : lettersOf(*characters, alphabet)) {
    const FoldedCharacter folded = foldCharacter(d.character, alphabet);
    // The order of the tests matters: the alphabet's own folding comes first, then the plain
    // characters up to "z", then the typographic signs. A mark left over is passed by silently,
    // and whatever remains refuses the whole description.
    if (folded.kind == CharacterKind::letter || folded.kind == CharacterKind::blank)
      description += folded.folded;
    else if (d.character >= ' ' && d.character <= 'z')
      description += upperCaseOf(static_cast<char>(d.character));
    else if (const char plain = plainSignOf(d.character))
      description += plain;
    else if (folded.kind != CharacterKind::mark)
      return std::nullopt;
  }
  // Measured after folding, so letters written out as several count in full and marks passed by do
  // not count.
  if (description.empty() || description.size() > 30) return std::nullopt;
  return description;
}
