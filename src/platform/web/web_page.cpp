#include "platform/web/web_page.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/web/templates.h"

namespace platform {

namespace {

std::string base64(std::string_view bytes) {
  static constexpr char digits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
    text += digits[(group >> 18) & 63];
    text += digits[(group >> 12) & 63];
    text += left > 1 ? digits[(group >> 6) & 63] : '=';
    text += left > 2 ? digits[group & 63] : '=';
  }
  return text;
}

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

std::string withoutControls(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    if (isControl(c)) {
      shown += replacementCharacter;
    } else {
      shown += c;
    }
  }
  return shown;
}

// The texts of a puzzle each with a name for a person who mends the word file; the grid holds
// only letters of the words and the message.
std::vector<std::pair<std::string, std::string_view>> namedTexts(const PagePuzzle& puzzle) {
  const std::string number = "nr " + std::to_string(puzzle.number);
  std::vector<std::pair<std::string, std::string_view>> texts{
      {number + " description", puzzle.description},
      {number + " sentence", puzzle.remainingLetters}};
  for (const PageWord& word : puzzle.words) texts.emplace_back(number + " word", word.text);
  for (const std::string& word : puzzle.messageWords)
    texts.emplace_back(number + " message word", word);
  return texts;
}

// Every text already free of control characters, which no HTML parser nor JSON reader takes.
PagePuzzle shownPuzzle(PagePuzzle puzzle) {
  puzzle.description = withoutControls(puzzle.description);
  puzzle.remainingLetters = withoutControls(puzzle.remainingLetters);
  for (PageWord& word : puzzle.words) word.text = withoutControls(word.text);
  for (std::string& word : puzzle.messageWords) word = withoutControls(word);
  return puzzle;
}

std::string hexByte(unsigned char byte) {
  static constexpr char digits[] = "0123456789ABCDEF";
  return {digits[byte >> 4], digits[byte & 15]};
}

std::string jsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string answersJson(const PagePuzzle& puzzle) {
  std::string json = "{\"words\":[";
  for (std::size_t i = 0; i < puzzle.words.size(); ++i) {
    const PageWord& word = puzzle.words[i];
    if (i > 0) json += ',';
    json += '[' + std::to_string(word.firstRow) + ',' + std::to_string(word.firstColumn) + ',' +
            std::to_string(word.lastRow) + ',' + std::to_string(word.lastColumn) + ']';
  }
  json += "],\"message\":[";
  for (std::size_t i = 0; i < puzzle.messageWords.size(); ++i) {
    if (i > 0) json += ',';
    json += jsonString(puzzle.messageWords[i]);
  }
  return json + "]}";
}

std::string cellMarkup(int row, int column, char letter) {
  const std::string r = std::to_string(row);
  const std::string c = std::to_string(column);
  const std::string shown =
      letter == ' ' ? std::string() : htmlEscaped(withoutControls(std::string(1, letter)));
  const std::string reading = shown.empty() ? "blank" : "letter " + shown;
  const char* tabIndex = row == 1 && column == 1 ? "0" : "-1";
  return "<div class=\"cell\" role=\"gridcell\" data-row=\"" + r + "\" data-col=\"" + c +
         "\" tabindex=\"" + tabIndex + "\" aria-label=\"row " + r + ", column " + c + ", " +
         reading + "\">" + shown + "</div>";
}

std::string gridMarkup(const PagePuzzle& puzzle) {
  std::string markup;
  for (std::size_t r = 0; r < puzzle.rows.size(); ++r) {
    markup += "<div role=\"row\">";
    const std::string& letters = puzzle.rows[r];
    for (std::size_t c = 0; c < letters.size(); ++c)
      markup += cellMarkup(static_cast<int>(r + 1), static_cast<int>(c + 1), letters[c]);
    markup += "</div>\n";
  }
  return markup;
}

std::string wordsMarkup(const PagePuzzle& puzzle) {
  std::string markup;
  for (const PageWord& word : puzzle.words) {
    const std::string text = htmlEscaped(word.text);
    markup += "<li data-word=\"" + text + "\">" + text + "</li>\n";
  }
  return markup;
}

std::string countText(std::size_t words) {
  return std::to_string(words) + (words == 1 ? " word hidden" : " words hidden");
}

// A page of one puzzle has its heading as the page's; on a page of several, the list of puzzles
// above them has it.
std::string sectionMarkup(const PagePuzzle& original, const PageOptions& options, bool onePuzzle) {
  const PagePuzzle puzzle = shownPuzzle(original);
  const std::string number = std::to_string(puzzle.number);
  const std::array values{
      TemplateValue{"number", number},
      TemplateValue{"heading", onePuzzle ? "h1" : "h2"},
      TemplateValue{"wordsHeading", onePuzzle ? "h2" : "h3"},
      TemplateValue{"wordCount", std::to_string(puzzle.words.size())},
      TemplateValue{"answers", encodedAnswers(answersJson(puzzle), puzzle.number)},
      TemplateValue{"description", htmlEscaped(puzzle.description)},
      TemplateValue{"count", countText(puzzle.words.size())},
      TemplateValue{"rows", std::to_string(puzzle.rows.size())},
      TemplateValue{"columns", std::to_string(puzzle.rows.empty() ? 0 : puzzle.rows[0].size())},
      TemplateValue{"grid", gridMarkup(puzzle)},
      TemplateValue{"words", wordsMarkup(puzzle)},
      TemplateValue{"sentence", htmlEscaped(puzzle.remainingLetters)},
      TemplateValue{"answersButton",
                    options.answersButton
                        ? "<button type=\"button\" class=\"show-answers\">Show the answers</button>"
                        : ""},
      // Ids are unique on a page: on a page of several puzzles each solution has its number.
      TemplateValue{"solutionId", onePuzzle ? "solution" : "solution-" + number},
  };
  return filledTemplate(web_templates::puzzle, values);
}

std::string pageTitle(std::span<const PagePuzzle> puzzles) {
  std::string title = "MAZELOGRAF nr " + std::to_string(puzzles.front().number);
  if (puzzles.size() > 1) title += " to " + std::to_string(puzzles.back().number);
  return title;
}

std::string contentsMarkup(std::span<const PagePuzzle> puzzles, const std::string& title) {
  std::string links;
  for (const PagePuzzle& puzzle : puzzles) {
    const std::string number = std::to_string(puzzle.number);
    links += "<li><a href=\"#puzzle-" + number + "\">MAZELOGRAF nr " + number +
             "</a>: " + htmlEscaped(puzzle.description) + "</li>\n";
  }
  const std::array values{TemplateValue{"title", title}, TemplateValue{"links", links}};
  return filledTemplate(web_templates::contents, values);
}

// The hexadecimal digest as the base64 that a security policy names.
std::string digestBase64(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return base64(bytes);
}

}  // namespace

std::vector<std::string> controlCharacterNotes(std::span<const PagePuzzle> puzzles) {
  std::vector<std::string> notes;
  for (const PagePuzzle& puzzle : puzzles) {
    for (const auto& [name, text] : namedTexts(puzzle)) {
      std::string codes;
      for (const char c : text) {
        if (isControl(c)) codes += " U+00" + hexByte(static_cast<unsigned char>(c));
      }
      if (!codes.empty())
        notes.push_back(name + " \"" + withoutControls(text) + "\": control character" + codes +
                        " written as U+FFFD");
    }
  }
  return notes;
}

std::string filledTemplate(std::string_view text, std::span<const TemplateValue> values) {
  std::string filled;
  while (!text.empty()) {
    const std::size_t open = text.find("{{");
    const std::size_t close = text.find("}}", open);
    if (open == std::string_view::npos || close == std::string_view::npos) break;
    const std::string_view name = text.substr(open + 2, close - open - 2);
    filled += text.substr(0, open);
    const TemplateValue* value = nullptr;
    for (const TemplateValue& candidate : values) {
      if (candidate.name == name) value = &candidate;
    }
    filled += value ? std::string_view(value->value) : text.substr(open, close + 2 - open);
    text.remove_prefix(close + 2);
  }
  return filled += text;
}

std::string htmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string encodedAnswers(std::string_view json, int number) {
  const std::string key = "mazelograf" + std::to_string(number);
  std::string mixed(json);
  for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] ^= key[i % key.size()];
  return base64(mixed);
}

std::string webPage(std::span<const PagePuzzle> puzzles, const PageOptions& options) {
  const std::string title = puzzles.empty() ? "MAZELOGRAF" : pageTitle(puzzles);
  const bool onePuzzle = puzzles.size() == 1;
  std::string sections;
  for (const PagePuzzle& puzzle : puzzles) sections += sectionMarkup(puzzle, options, onePuzzle);
  const bool listed = options.listsPuzzles && !onePuzzle;
  const std::array values{
      TemplateValue{"title", title},
      TemplateValue{"version", MAZELOGRAF_VERSION},
      TemplateValue{"style", std::string(web_templates::style)},
      TemplateValue{"contents", listed ? contentsMarkup(puzzles, title) : ""},
      TemplateValue{"puzzles", sections},
      TemplateValue{"script", std::string(web_templates::script)},
      TemplateValue{"scriptHash", digestBase64(web_templates::scriptSha256)},
  };
  return filledTemplate(web_templates::page, values);
}

}  // namespace platform
