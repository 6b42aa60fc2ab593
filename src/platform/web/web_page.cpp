#include "platform/web/web_page.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/web/templates.h"

namespace platform {

namespace {

// Three bytes form a 24-bit group that is cut into four 6-bit digits. In a short last group the
// missing bytes count as zero bits, and '=' replaces the digits that would carry nothing: "Ma"
// gives 0x4D6100 and so "TWE=".
std::string base64(std::string_view bytes) {
  static constexpr char digits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    // The casts to unsigned char keep a byte of 128 or more from spreading sign bits over the rest
    // of the group.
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
  puzzle.messageSubject = withoutControls(puzzle.messageSubject);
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

// Each word is a bare list of four numbers told apart by order alone: one running from row 1,
// column 2 to row 1, column 5 becomes [1,2,1,5].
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

// The UTF-8 text's characters, each as its bytes.
std::vector<std::string_view> charactersOf(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    characters.push_back(text.substr(i, end - i));
    i = end;
  }
  return characters;
}

// The attribute that marks a text of the subject with its language; none for latin.
std::string langAttribute(const PagePuzzle& puzzle) {
  return puzzle.language.empty() ? std::string() : " lang=\"" + htmlEscaped(puzzle.language) + "\"";
}

// The cell's label is the page's own English; only its letter, the subject's, has the language
// (`lang`), so that a screen reader reads neither in the other's voice.
std::string cellMarkup(int row, int column, std::string_view letter, std::string_view lang) {
  const std::string r = std::to_string(row);
  const std::string c = std::to_string(column);
  const std::string shown = letter == " " ? std::string() : htmlEscaped(withoutControls(letter));
  const std::string reading = shown.empty() ? "blank" : "letter " + shown;
  const std::string content =
      shown.empty() || lang.empty() ? shown : "<span" + std::string(lang) + ">" + shown + "</span>";
  const char* tabIndex = row == 1 && column == 1 ? "0" : "-1";
  return "<div class=\"cell\" role=\"gridcell\" data-row=\"" + r + "\" data-col=\"" + c +
         "\" tabindex=\"" + tabIndex + "\" aria-label=\"row " + r + ", column " + c + ", " +
         reading + "\">" + content + "</div>";
}

std::string gridMarkup(const PagePuzzle& puzzle) {
  std::string markup;
  const std::string lang = langAttribute(puzzle);
  for (std::size_t r = 0; r < puzzle.rows.size(); ++r) {
    markup += "<div role=\"row\">";
    const std::vector<std::string_view> letters = charactersOf(puzzle.rows[r]);
    for (std::size_t c = 0; c < letters.size(); ++c)
      markup += cellMarkup(static_cast<int>(r + 1), static_cast<int>(c + 1), letters[c], lang);
    markup += "</div>\n";
  }
  return markup;
}

std::string wordsMarkup(const PagePuzzle& puzzle) {
  std::string markup;
  for (const PageWord& word : puzzle.words) {
    // One escaped text serves both the attribute and the element, because htmlEscaped covers
    // quotes as well.
    const std::string text = htmlEscaped(word.text);
    markup += "<li data-word=\"" + text + "\">" + text + "</li>\n";
  }
  return markup;
}

// The page's own English sentence, but the description of the message words' subject at its end
// in the subject's language.
std::string sentenceMarkup(const PagePuzzle& puzzle) {
  const std::string& sentence = puzzle.remainingLetters;
  const std::string& subject = puzzle.messageSubject;
  if (puzzle.language.empty() || subject.empty() || !sentence.ends_with(subject))
    return htmlEscaped(sentence);
  return htmlEscaped(std::string_view(sentence).substr(0, sentence.size() - subject.size())) +
         "<span" + langAttribute(puzzle) + ">" + htmlEscaped(subject) + "</span>";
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
      TemplateValue{"columns",
                    std::to_string(puzzle.rows.empty() ? 0 : charactersOf(puzzle.rows[0]).size())},
      // The subject's texts in its language; the page's own stay English.
      TemplateValue{"lang", langAttribute(puzzle)},
      TemplateValue{"grid", gridMarkup(puzzle)},
      TemplateValue{"words", wordsMarkup(puzzle)},
      TemplateValue{"sentence", sentenceMarkup(puzzle)},
      TemplateValue{"answersButton",
                    options.answersButton
                        ? "<button type=\"button\" class=\"show-answers\">Show the answers</button>"
                        : ""},
      // Ids are unique on a page: on a page of several puzzles each solution has its number.
      TemplateValue{"solutionId", onePuzzle ? "solution" : "solution-" + number},
  };
  return filledTemplate(web_templates::puzzle, values);
}

// The link is the page's own text, the description after it the subject's.
std::string linkMarkup(const PagePuzzle& puzzle) {
  const std::string number = std::to_string(puzzle.number);
  const std::string description = htmlEscaped(withoutControls(puzzle.description));
  return "<li><a href=\"#puzzle-" + number + "\">MAZELOGRAF nr " + number + "</a>: " +
         (puzzle.language.empty()
              ? description
              : "<span" + langAttribute(puzzle) + ">" + description + "</span>") +
         "</li>\n";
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

// Finished text moves to the result and is cut from the input, so inserted values are not searched
// for markers again. In "Hi {{name}}!" open is 3 and close is 9; the name is the 4 characters from
// 5, and 11 characters are removed, leaving "!".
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
      // The search goes on after a match, so of two values with the same name the last one wins.
      if (candidate.name == name) value = &candidate;
    }
    filled += value ? std::string_view(value->value) : text.substr(open, close + 2 - open);
    text.remove_prefix(close + 2);
  }
  // What is left here has no complete marker and is added unchanged, a lone "{{" included.
  return filled += text;
}

// Each input character is looked at once, so the '&' of an inserted entity is not escaped again.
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
  // The key repeats over the text: for puzzle 7 it is the 11 characters "mazelograf7", so byte 11
  // meets 'm' again. Applying the same XOR twice restores the text. The mixed bytes may be
  // unprintable, hence the base64.
  for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] ^= key[i % key.size()];
  return base64(mixed);
}

namespace {

constexpr std::string_view puzzlesMark = "{{puzzles}}";
constexpr std::string_view titleEnd = "</title>";
// Room after the first title for the words that name the last number: " to 32767".
constexpr std::size_t lastNumberRoom = 9;

// A section goes out once the next puzzle has come or the page is finished: a page of one puzzle
// shows it as a page of its own (a top heading, no list).
class WebPageDocument final : public SetDocument {
 public:
  WebPageDocument(const PageOptions& options, SetSink& sink) : options_(options), sink_(sink) {}

  void add(const PrintJob& job) override {
    if (count_++ == 0) {
      firstNumber_ = job.page.number;
    } else {
      writeSection(false);
    }
    lastNumber_ = job.page.number;
    pending_ = job.page;
  }

  bool finish(std::string&) override {
    if (count_ > 0) writeSection(count_ == 1);
    if (!headWritten_) writeHead();
    const bool listed = options_.listsPuzzles && count_ > 1;
    std::string contents;
    if (listed) {
      const std::array values{TemplateValue{"title", title()}, TemplateValue{"links", links_}};
      contents = filledTemplate(web_templates::contents, values);
    }
    const std::array values{
        TemplateValue{"contents", contents},
        TemplateValue{"script", std::string(web_templates::script)},
    };
    sink_.append(filledTemplate(pagePart(false), values));
    if (titleRoom_ > 0) {
      std::string element = "<title>" + title() + std::string(titleEnd);
      element.resize(titleRoom_, ' ');
      sink_.overwrite(titleOffset_, element);
    }
    return true;
  }

 private:
  // The page template before the puzzles (the head) or after them.
  static std::string_view pagePart(bool head) {
    const std::string_view page = web_templates::page;
    const std::size_t mark = page.find(puzzlesMark);
    return head ? page.substr(0, mark) : page.substr(mark + puzzlesMark.size());
  }

  void writeSection(bool onePuzzle) {
    if (!headWritten_) writeHead();
    sink_.append(sectionMarkup(pending_, options_, onePuzzle));
    links_ += linkMarkup(pending_);
  }

  // Written with the first section, when it is known whether more follow: the title of a page of
  // several names the last number, known only at the end, and gets room to be written over.
  void writeHead() {
    headWritten_ = true;
    const std::array values{
        TemplateValue{"title", title()},
        TemplateValue{"version", MAZELOGRAF_VERSION},
        TemplateValue{"style", std::string(web_templates::style)},
        TemplateValue{"scriptHash", digestBase64(web_templates::scriptSha256)},
    };
    std::string head = filledTemplate(pagePart(true), values);
    if (count_ > 1) {
      const std::size_t end = head.find(titleEnd) + titleEnd.size();
      titleOffset_ = sink_.size() + head.rfind("<title>", end);
      head.insert(end, lastNumberRoom, ' ');
      titleRoom_ = sink_.size() + end + lastNumberRoom - titleOffset_;
    }
    sink_.append(head);
  }

  std::string title() const {
    if (count_ == 0) return "MAZELOGRAF";
    std::string title = "MAZELOGRAF nr " + std::to_string(firstNumber_);
    if (count_ > 1) title += " to " + std::to_string(lastNumber_);
    return title;
  }

  PageOptions options_;
  SetSink& sink_;
  PagePuzzle pending_;
  std::string links_;
  std::size_t count_ = 0;
  int firstNumber_ = 0;
  int lastNumber_ = 0;
  bool headWritten_ = false;
  std::size_t titleOffset_ = 0;
  std::size_t titleRoom_ = 0;
};

}  // namespace

std::unique_ptr<SetDocument> startWebPage(const PageOptions& options, SetSink& sink) {
  return std::make_unique<WebPageDocument>(options, sink);
}

std::string webPage(std::span<const PagePuzzle> puzzles, const PageOptions& options) {
  StringSink sink;
  WebPageDocument document(options, sink);
  PrintJob job;
  for (const PagePuzzle& puzzle : puzzles) {
    job.page = puzzle;
    document.add(job);
  }
  std::string ignored;
  document.finish(ignored);
  return std::move(sink.bytes());
}

}  // namespace platform
