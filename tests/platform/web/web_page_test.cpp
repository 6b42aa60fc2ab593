/*
 * Checks the HTML page made from puzzles, mainly by searching the finished text for exact pieces
 * of markup, so a change in a template's wording or attribute order shows up here. A small fixed
 * puzzle goes through webPage, or piece by piece through a document that writes to a sink, and
 * both ways must give the same bytes. The answers are not readable in the page, so a decoder
 * written here undoes their encoding and the tests compare the JSON inside. Some tests read the
 * template files from the source tree, which must therefore be there when they run.
 */
#include "platform/web/web_page.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/web/templates.h"

namespace {

using platform::PagePuzzle;

// A 3 x 4 grid: CAT across row 1, DOG down column 4 from the bottom up; the message ZEBU is in
// no word and in no text the page shows.
PagePuzzle smallPuzzle(int number = 7) {
  PagePuzzle puzzle;
  puzzle.number = number;
  puzzle.description = "CATS & DOGS <PETS>";
  puzzle.rows = {"CATG", "ZE O", "BUXD"};
  // After the text come the row and column of the first letter, then those of the last, counted
  // from 1: DOG starts at row 3, column 4 and ends at row 1, column 4.
  puzzle.words = {{"CAT", 1, 1, 1, 3}, {"DOG", 3, 4, 1, 4}};
  puzzle.remainingLetters = "The remaining letters form 1 word from the subject BEASTS";
  puzzle.messageWords = {"ZEBU"};
  return puzzle;
}

std::string onePage(const PagePuzzle& puzzle, bool answersButton = true) {
  // The first option asks for the list of links to the puzzles, the second for the answers button.
  return platform::webPage({&puzzle, 1}, {false, answersButton});
}

// A file that cannot be opened gives an empty string and no failure of its own; it is the caller's
// comparison that then fails.
std::string sourceFile(const std::string& name) {
  std::ifstream file(std::string(MAZELOGRAF_SOURCE_DIR) + "/src/platform/web/" + name);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// Undoes the two steps of the encoding in reverse: base64 to bytes, then XOR with a repeated key
// that ends in the puzzle's number. XOR with the same key restores the text, so the number must be
// that of the puzzle the answers belong to.
std::string decodedAnswers(const std::string& encoded, int number) {
  const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned group = 0;
  int bits = 0;
  for (const char c : encoded) {
    if (c == '=') break;
    // Six bits come in per digit and a byte goes out once eight are waiting. For "TW", 19 and 22
    // make 19 * 64 + 22 = 1238 with 12 bits waiting; 1238 >> 4 is 77, the letter M, and 4 bits
    // stay for the next byte. Bits already used are not cleared: the mask drops them, and the
    // unsigned shift lets them run off the top.
    group = (group << 6) | static_cast<unsigned>(digits.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((group >> bits) & 0xFF);
    }
  }
  // For number 7 the key is 11 characters long, for 12 it is 12, so the repeats fall differently
  // as well.
  const std::string key = "mazelograf" + std::to_string(number);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

// Gives the value of the first place where the name is followed by a quoted value. Without a match
// it records a failure and returns an empty string. The name goes into the regular expression as
// it is, so it must hold no special characters.
std::string attribute(const std::string& page, const std::string& name) {
  std::smatch match;
  EXPECT_TRUE(std::regex_search(page, match, std::regex(name + "=\"([^\"]*)\"")));
  return match.size() > 1 ? match[1].str() : "";
}

// The search goes on one character after each hit, so overlapping occurrences count too: "aa" is
// in "aaa" twice.
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(WebPageTemplates, TheProgramCarriesTheFilesOfTheSourceTree) {
  // The templates are built into the program; a build that carries an older copy than the source
  // tree fails here.
  const std::array<std::pair<std::string_view, const char*>, 5> files{{
      {platform::web_templates::page, "page.html"},
      {platform::web_templates::contents, "contents.html"},
      {platform::web_templates::puzzle, "puzzle.html"},
      {platform::web_templates::style, "page.css"},
      {platform::web_templates::script, "page.js"},
  }};
  for (const auto& [carried, name] : files) EXPECT_EQ(carried, sourceFile(name)) << name;
}

TEST(WebPageTemplates, EveryPlaceOfAValueIsFilled) {
  const PagePuzzle puzzle = smallPuzzle();
  for (const std::string& page :
       {onePage(puzzle), platform::webPage({&puzzle, 1}, {true, false})}) {
    // The message is put together only on failure. On success find gives npos, and substr would
    // throw if it were called with that.
    EXPECT_EQ(page.find("{{"), std::string::npos) << page.substr(page.find("{{"), 40);
  }
}

TEST(WebPage, IsOneFileThatAsksForNothingElse) {
  const std::string page = onePage(smallPuzzle());
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">"));
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("<title>MAZELOGRAF nr 7</title>"), std::string::npos);
  // The policy starts from nothing allowed, so a browser refuses whatever the page does not permit
  // by name.
  EXPECT_NE(page.find("default-src 'none'"), std::string::npos);
  // A page with a list of links is searched as well, since the links are what the href check below
  // is about.
  const std::vector<PagePuzzle> two{smallPuzzle(1), smallPuzzle(2)};
  const std::string set = platform::webPage(two, {true, true});
  for (const std::string& source : {page, set}) {
    for (const char* outside : {"http:", "https:", " src=", "url(", "@import", "<link", "<img"})
      EXPECT_EQ(source.find(outside), std::string::npos) << outside;
    const std::regex link("href=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), link);
         it != std::sregex_iterator(); ++it)
      EXPECT_TRUE((*it)[1].str().starts_with("#")) << (*it)[1].str();
  }
}

TEST(WebPage, CarriesTheTestContractOfGridAndWords) {
  const std::string page = onePage(smallPuzzle());
  EXPECT_NE(page.find("<section class=\"puzzle\" id=\"puzzle-7\" data-number=\"7\""),
            std::string::npos);
  EXPECT_NE(page.find("role=\"grid\""), std::string::npos);
  // Three rows of four cells: the blank in row 2 is a cell like the others, so there are 12 and
  // not 11.
  EXPECT_EQ(count(page, "<div role=\"row\">"), 3u);
  EXPECT_EQ(count(page, "role=\"gridcell\""), 12u);
  EXPECT_NE(page.find("data-row=\"2\" data-col=\"4\" tabindex=\"-1\" aria-label=\"row 2, column "
                      "4, letter O\">O</div>"),
            std::string::npos);
  // The space in the puzzle's row is not written: the cell stays empty and its label says "blank".
  EXPECT_NE(page.find("data-row=\"2\" data-col=\"3\" tabindex=\"-1\" aria-label=\"row 2, column "
                      "3, blank\"></div>"),
            std::string::npos);
  // A single tabindex of 0 makes the grid one stop for the Tab key instead of twelve.
  EXPECT_EQ(count(page, "tabindex=\"0\""), 1u);
  EXPECT_NE(page.find("<li data-word=\"CAT\">CAT</li>"), std::string::npos);
  EXPECT_NE(page.find("<li data-word=\"DOG\">DOG</li>"), std::string::npos);
  EXPECT_NE(page.find("id=\"solution\" hidden"), std::string::npos);
  EXPECT_NE(page.find("<p class=\"remaining\">The remaining letters form 1 word from the subject "
                      "BEASTS</p>"),
            std::string::npos);
  EXPECT_NE(page.find("2 words hidden"), std::string::npos);
}

TEST(WebPage, EscapesTheTextsOfTheSubject) {
  const std::string page = onePage(smallPuzzle());
  EXPECT_NE(page.find("CATS &amp; DOGS &lt;PETS&gt;"), std::string::npos);
  // Searches the whole page, as the description must not appear unescaped in any other place
  // either.
  EXPECT_EQ(page.find("<PETS>"), std::string::npos);
}

TEST(WebPage, KeepsTheAnswersEncodedAndWhole) {
  const std::string page = onePage(smallPuzzle());
  // The message must not be readable in the page's source, only after decoding.
  EXPECT_EQ(page.find("ZEBU"), std::string::npos);
  // Words are given by their positions alone, in the puzzle's order and counted from 1: start row,
  // start column, end row, end column.
  EXPECT_EQ(decodedAnswers(attribute(page, "data-answers"), 7),
            "{\"words\":[[1,1,1,3],[3,4,1,4]],\"message\":[\"ZEBU\"]}");
}

TEST(WebPage, RandomLettersHaveNoMessage) {
  PagePuzzle puzzle = smallPuzzle(12);
  // Without message words the key stays in the JSON with an empty array, so a reader finds the
  // same shape either way.
  puzzle.messageWords.clear();
  const std::string page = onePage(puzzle);
  EXPECT_EQ(decodedAnswers(attribute(page, "data-answers"), 12),
            "{\"words\":[[1,1,1,3],[3,4,1,4]],\"message\":[]}");
}

TEST(WebPage, TheAnswersButtonGoesWithTheAnswerKey) {
  EXPECT_EQ(count(onePage(smallPuzzle(), true), ">Show the answers</button>"), 1u);
  // Counts the opening tag and not the label, so no button of any kind may be left over.
  EXPECT_EQ(count(onePage(smallPuzzle(), false), "<button"), 0u);
}

TEST(WebPage, APageOfTheRunListsItsPuzzlesAndKeepsIdsApart) {
  const std::vector<PagePuzzle> puzzles{smallPuzzle(12), smallPuzzle(13), smallPuzzle(14)};
  const std::string page = platform::webPage(puzzles, {true, true});
  EXPECT_NE(page.find("<title>MAZELOGRAF nr 12 to 14</title>"), std::string::npos);
  for (const char* number : {"12", "13", "14"}) {
    EXPECT_NE(page.find(std::string("<a href=\"#puzzle-") + number + "\">MAZELOGRAF nr " + number),
              std::string::npos);
    EXPECT_EQ(count(page, std::string("data-number=\"") + number + "\""), 1u);
  }
  std::set<std::string> ids;
  // Collects the ids of the whole page; one that occurs twice would make links and labels lead to
  // the wrong puzzle.
  const std::regex id("\\bid=\"([^\"]+)\"");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), id); it != std::sregex_iterator();
       ++it)
    EXPECT_TRUE(ids.insert((*it)[1].str()).second) << "twice: " << (*it)[1].str();
  // Several puzzles on a page have their number in the solution's id, where a page of one has
  // plain "solution".
  EXPECT_EQ(ids.count("solution-13"), 1u);
  // One script serves all the puzzles of the page.
  EXPECT_EQ(count(page, "<script>"), 1u);
}

// The page of a run is written as its puzzles come: the list of links, which names them all,
// follows the last puzzle and the style sheet shows it first; the title, which names the last
// number too, is written over room kept for it in the head.
TEST(WebPage, APageOfTheRunHasItsListAfterThePuzzlesAndItsTitleWhole) {
  // The document writes here as it goes, so the sink is declared first and outlives it.
  platform::StringSink sink;
  const auto document = platform::startWebPage({true, true}, sink);
  for (int number : {12, 13, 14}) {
    platform::PrintJob job;
    job.page = smallPuzzle(number);
    document->add(job);
    // Checked after each puzzle: the list needs the numbers still to come, so it cannot be written
    // before finish.
    EXPECT_EQ(sink.bytes().find("<nav"), std::string::npos);
  }
  std::string failure;
  ASSERT_TRUE(document->finish(failure));
  const std::string& page = sink.bytes();
  // Adding puzzle by puzzle and passing them all at once must give the same bytes, the title
  // written late included.
  EXPECT_EQ(page, platform::webPage(std::vector{smallPuzzle(12), smallPuzzle(13), smallPuzzle(14)},
                                    {true, true}));
  EXPECT_GT(page.find("<nav"), page.rfind("</section>"));
  EXPECT_NE(page.find("<title>MAZELOGRAF nr 12 to 14</title>"), std::string::npos);
  EXPECT_NE(page.find(".contents {\n  order: -1;"), std::string::npos);
  // With a single puzzle the title has no range, and none of the room kept for a longer one may
  // show inside the element.
  const std::string one = platform::webPage(std::vector{smallPuzzle(12)}, {true, true});
  EXPECT_NE(one.find("<title>MAZELOGRAF nr 12</title>"), std::string::npos);
}

// A page of one puzzle, whether or not the page of a run, is headed by the puzzle itself.
TEST(WebPage, APageOfOnePuzzleHasNoListAndItsHeadingFirst) {
  const PagePuzzle puzzle = smallPuzzle();
  for (const bool listsPuzzles : {false, true}) {
    const std::string page = platform::webPage({&puzzle, 1}, {listsPuzzles, true});
    EXPECT_EQ(page.find("<nav"), std::string::npos);
    EXPECT_NE(page.find("<h1 id=\"heading-7\">MAZELOGRAF nr 7</h1>"), std::string::npos);
    EXPECT_NE(page.find("<h2>Following words are hidden in the MAZELOGRAF.</h2>"),
              std::string::npos);
    EXPECT_NE(page.find("id=\"solution\""), std::string::npos);
  }
  // With several puzzles the headings move down a level: the page has the one h1, each puzzle an
  // h2 and its word list an h3.
  const std::vector<PagePuzzle> two{smallPuzzle(1), smallPuzzle(2)};
  const std::string set = platform::webPage(two, {true, true});
  EXPECT_EQ(count(set, "<h1>"), 1u);
  EXPECT_EQ(count(set, "<h2 id=\"heading-"), 2u);
  EXPECT_EQ(count(set, "<h3>Following words"), 2u);
}

// The style sheet sizes the grid and, in print, the room of the word list from these.
TEST(WebPage, GivesTheSizesOfGridAndListToTheStyleSheet) {
  // Two words, three rows and four columns, as in smallPuzzle.
  EXPECT_NE(onePage(smallPuzzle()).find("style=\"--words: 2; --rows: 3; --columns: 4\""),
            std::string::npos);
}

TEST(WebPage, AllowsItsOwnScriptByItsHashAlone) {
  const std::string page = onePage(smallPuzzle());
  std::smatch policy;
  ASSERT_TRUE(std::regex_search(page, policy, std::regex("script-src ([^;\"]*)")));
  // A SHA-256 hash is 32 bytes, which base64 writes as 43 digits and one "=". regex_match must
  // cover the whole value, so no second source may stand beside the hash.
  EXPECT_TRUE(std::regex_match(policy[1].str(), std::regex("'sha256-[A-Za-z0-9+/]{43}='")))
      << policy[1];
  // The browser hashes the script element's text, which must be the file as it is.
  EXPECT_NE(page.find("<script>" + sourceFile("page.js") + "</script>"), std::string::npos);
}

TEST(WebPage, KeepsLettersBeyondAsciiAsUtf8InTheAnswers) {
  PagePuzzle puzzle = smallPuzzle();
  // The first literal is split after \x9F because E is a hex digit and would become part of the
  // escape; H after \x84 is none, so the second needs no split.
  puzzle.messageWords = {
      "STRA\xC3\x9F"
      "E",
      "M\xC3\x84HNE"};
  EXPECT_EQ(decodedAnswers(attribute(onePage(puzzle), "data-answers"), 7),
            "{\"words\":[[1,1,1,3],[3,4,1,4]],\"message\":[\"STRA\xC3\x9F"
            "E\",\"M\xC3\x84HNE\"]}");
}

// A subject of another alphabet: its texts in its language, one cell a letter whatever its
// bytes; the page's own words stay English, and a latin page names no language but its own. The
// grid's and the cells' English labels and the solution's English first line carry no language:
// a cell's letter, the message words and the message subject's description in the sentence do.
TEST(WebPage, MarksTheSubjectsTextsWithItsLanguage) {
  PagePuzzle puzzle;
  puzzle.number = 3;
  puzzle.language = "ru";
  puzzle.description = "\u0417\u0412\u0415\u0420\u0418";  // ЗВЕРИ
  puzzle.rows = {"\u041A\u041E\u0422", "\u0401 \u0416"};  // КОТ / Ё Ж
  puzzle.words = {{"\u041A\u041E\u0422", 1, 1, 1, 3}};
  puzzle.remainingLetters =
      "The remaining letters form 1 word from the subject \u0412\u0415\u0429\u0418";
  // Names the part of the sentence that is in the puzzle's language, which is the part wrapped in
  // a span below.
  puzzle.messageSubject = "\u0412\u0415\u0429\u0418";  // ВЕЩИ
  puzzle.messageWords = {"\u0401\u0416"};
  const std::string page = onePage(puzzle);
  EXPECT_NE(page.find("<div class=\"grid\" role=\"grid\" aria-label=\"Letter grid"),
            std::string::npos);
  EXPECT_NE(page.find("<ul class=\"word-list\" lang=\"ru\">"), std::string::npos);
  EXPECT_NE(page.find("id=\"solution\" hidden"), std::string::npos);
  EXPECT_NE(page.find("<p class=\"description\" lang=\"ru\">\u0417\u0412\u0415\u0420\u0418</p>"),
            std::string::npos);
  EXPECT_EQ(count(page, "lang="), 9u);  // the two, five letters, a subject, the page's "en"
  // Two rows of three. КОТ alone is six bytes of UTF-8, so cells counted by bytes would come to
  // 11.
  EXPECT_EQ(count(page, "role=\"gridcell\""), 6u);
  EXPECT_NE(page.find("--rows: 2; --columns: 3"), std::string::npos);
  EXPECT_NE(page.find("aria-label=\"row 2, column 3, letter \u0416\"><span "
                      "lang=\"ru\">\u0416</span></div>"),
            std::string::npos);
  EXPECT_NE(page.find("aria-label=\"row 2, column 2, blank\"></div>"), std::string::npos);
  EXPECT_NE(page.find("<li data-word=\"\u041A\u041E\u0422\">\u041A\u041E\u0422</li>"),
            std::string::npos);
  EXPECT_NE(page.find("<p class=\"remaining\">The remaining letters form 1 word from the subject "
                      "<span lang=\"ru\">\u0412\u0415\u0429\u0418</span></p>"),
            std::string::npos);
  // A latin puzzle leaves only the "en" of the html element.
  EXPECT_EQ(count(onePage(smallPuzzle()), "lang="), 1u);
}

// A hand-edited word file may hold control characters; none reaches the page, each is named.
TEST(WebPage, WritesControlCharactersAsReplacementCharacters) {
  PagePuzzle puzzle = smallPuzzle();
  puzzle.description = "PETS\x01";
  // Takes the place of the blank in row 2, so the cell must now show as a letter and no longer as
  // blank.
  puzzle.rows[1][2] = '\x07';
  puzzle.words[0].text =
      "C\x07"
      "AT";
  puzzle.remainingLetters = "The remaining letters form 1 word\x7F";
  puzzle.messageWords = {
      "ZE\x1B"
      "BU\x1F"};
  const std::string page = onePage(puzzle);
  // Where char is signed, the bytes of UTF-8 letters are negative and would pass for control
  // characters without the cast. Newlines are the page's own and allowed.
  for (const char c : page)
    EXPECT_FALSE((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F) << int(c);
  for (const char* shown : {"PETS\uFFFD<",
                            "data-word=\"C\uFFFD"
                            "AT\">C\uFFFD"
                            "AT<",
                            "word\uFFFD</p>", "letter \uFFFD\">\uFFFD</div>"})
    EXPECT_NE(page.find(shown), std::string::npos) << shown;
  // The scan above sees only the encoded form of the answers, so these are decoded and looked at
  // separately.
  EXPECT_NE(decodedAnswers(attribute(page, "data-answers"), 7)
                .find("[\"ZE\uFFFD"
                      "BU\uFFFD\"]"),
            std::string::npos);
  // The notes come in a fixed order: description, sentence, words, message words. Two control
  // characters in one text share a note, as U+001B and U+001F do, and the quoted text already has
  // the replacements in it.
  const std::vector<std::string> notes = platform::controlCharacterNotes({&puzzle, 1});
  const std::vector<std::string> expected{
      "nr 7 description \"PETS\uFFFD\": control character U+0001 written as U+FFFD",
      "nr 7 sentence \"The remaining letters form 1 word\uFFFD\": control character U+007F "
      "written as U+FFFD",
      "nr 7 word \"C\uFFFD"
      "AT\": control character U+0007 written as U+FFFD",
      "nr 7 message word \"ZE\uFFFD"
      "BU\uFFFD\": control character U+001B U+001F written as "
      "U+FFFD"};
  EXPECT_EQ(notes, expected);
  // A puzzle without control characters gives no notes at all.
  EXPECT_TRUE(platform::controlCharacterNotes(std::vector{smallPuzzle()}).empty());
}

// The list of links at the top of a page of several puzzles names each description too.
TEST(WebPage, ListsDescriptionsWithTheirControlCharactersAsReplacementCharacters) {
  // Two puzzles, because a page of one has no list.
  std::vector<PagePuzzle> puzzles{smallPuzzle(7), smallPuzzle(8)};
  puzzles[1].description = "PETS\x01";
  const std::string page = platform::webPage(puzzles, {true, true});
  for (const char c : page)
    EXPECT_FALSE((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F) << int(c);
  EXPECT_NE(page.find("MAZELOGRAF nr 8</a>: PETS\uFFFD</li>"), std::string::npos);
}

// There the description of a subject of another alphabet is in its language, the link not.
TEST(WebPage, ListsADescriptionOfAnotherAlphabetInItsLanguage) {
  std::vector<PagePuzzle> puzzles{smallPuzzle(7), smallPuzzle(8)};
  puzzles[1].language = "el";
  puzzles[1].description = "\u0396\u03A9\u0391";  // ΖΩΑ
  const std::string page = platform::webPage(puzzles, {true, true});
  // The span covers the description alone and follows the link, whose text is English.
  EXPECT_NE(page.find("MAZELOGRAF nr 8</a>: <span lang=\"el\">\u0396\u03A9\u0391</span></li>"),
            std::string::npos);
  EXPECT_NE(page.find("MAZELOGRAF nr 7</a>: "), std::string::npos);
}

struct FillCase {
  const char* text;
  const char* filled;
};

TEST(FilledTemplate, PutsEachValueInItsPlaceAndNothingElse) {
  // The value of b looks like a place for a. Filling in repeated passes would turn x{{b}}y into
  // x1y; a single pass leaves x{{a}}y.
  const std::array values{platform::TemplateValue{"a", "1"}, platform::TemplateValue{"b", "{{a}}"}};
  const FillCase cases[] = {
      {"{{a}}-{{a}}", "1-1"}, {"x{{b}}y", "x{{a}}y"},  // an inserted value is not filled again
      {"{{c}}", "{{c}}"},                              // nothing known under that name
      {"{{a", "{{a"},         {"}}{{a}}", "}}1"},     {"", ""},
  };
  for (const FillCase& c : cases)
    EXPECT_EQ(platform::filledTemplate(c.text, values), c.filled) << c.text;
}

}  // namespace
