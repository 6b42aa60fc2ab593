#pragma once
// The web page of printouts: one HTML5 file with its style sheet and script inside, which asks
// for nothing from the network. Each puzzle is a section to play; the answers are in it encoded.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_job/set_document.h"
#include "platform/print_job/web_puzzle.h"

namespace platform {

struct PageOptions {
  bool listsPuzzles = false;  // a list of links to the puzzles at the top when there are several
  bool answersButton = true;  // a "Show the answers" button in each puzzle
};

// Control characters, which a hand-edited word file may hold, reach the page as U+FFFD.
std::string webPage(std::span<const PagePuzzle> puzzles, const PageOptions& options);
// The same page drawn into the sink as the puzzles come (each job's page): the head with the
// first, each section at once, the list of puzzles and the end when finished. The title of a
// page of several, which names the last number, is written then over room kept for it.
std::unique_ptr<SetDocument> startWebPage(const PageOptions& options, SetSink& sink);
// A line for each control character of the puzzles' texts, which names the text it is in.
std::vector<std::string> controlCharacterNotes(std::span<const PagePuzzle> puzzles);

// The text with every "{{name}}" of the values' names replaced by its value; inserted values are
// taken as they are. A name that has no value stays.
struct TemplateValue {
  std::string_view name;
  std::string value;
};
std::string filledTemplate(std::string_view text, std::span<const TemplateValue> values);

// The text safe inside HTML elements and quoted attributes.
std::string htmlEscaped(std::string_view text);

// The answers as the page keeps them: the JSON text, each byte combined with a key of the
// puzzle number, in base64. The page's script undoes it.
std::string encodedAnswers(std::string_view json, int number);

}  // namespace platform
