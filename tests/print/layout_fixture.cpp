/*
 * Fills the global generator, storage and settings state with a known puzzle and prints it into
 * the fake printer for the tests to read. SetUp lays down the base state, a test then alters what
 * it needs through the setters or directly, and printLines comes last, since it reads the settings
 * and the puzzle as they stand at that moment. Cells, hidden words and message words are all
 * numbered from 1 here.
 */
#include "layout_fixture.h"

#include <array>
#include <fstream>
#include <sstream>

#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "generator/reset.h"
#include "print/page_layout.h"
#include "settings/settings.h"
#include "storage/puzzle_numbers.h"
#include "storage/reset.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

namespace {

// Hidden-word letters in capitals, filler letters in lower case.
constexpr std::array<const char*, 12> workedRows = {
    "APPLEraisinB", "CHERRYpruneA", "sloeLEMONqwN", "KIWIzxcvbnmA", "GRAPEasdfghN", "MANGOpoiuytA",
    "PLUMlkjhgfds", "PEARmnbvcxzq", "FIGwertyuiop", "LIMEasdfghjk", "DATEzxcvbnml", "OLIVEqwertyu"};

}  // namespace

void LayoutTest::SetUp() {
  ScreenTest::SetUp();
  resetStorageState();
  resetGeneratorState();
  settings.paperWidth = 80;
  settings.paperLength = 66;
  number = 7;
  storageState.effectiveMaxWordLength = 10;
  generatorState.PuzzleGrid.rows = 12;
  generatorState.PuzzleGrid.columns = 12;
  generatorState.PuzzleGrid.cellCount = 144;
  for (int r = 0; r < 12; ++r) {
    // Cells run row by row from 1: row 1, column 0 is cell 13, the C of CHERRY, and the last one
    // is 11 * 12 + 11 + 1 = 144.
    for (int c = 0; c < 12; ++c) generatorState.PuzzleGrid.cells[r * 12 + c + 1] = workedRows[r][c];
  }
  setHiddenWords({"APPLE",  "APRICOT", "BANANA", "BLACKBERRY", "CHERRY", "COCONUT", "CURRANT",
                  "DATE",   "FIG",     "GRAPE",  "GUAVA",      "KIWI",   "LEMON",   "LIME",
                  "LYCHEE", "MANGO",   "MELON",  "NECTARINE",  "OLIVE",  "ORANGE",  "PAPAYA",
                  "PEACH",  "PEAR",    "PLUM",   "QUINCE"});
  setMessageWords({"RAISIN", "PRUNE", "SLOE"});
  generatorState.PuzzleGrid.puzzleSubjectDescription = "FRUIT";
  generatorState.PuzzleGrid.messageSubjectDescription = "FRUIT";
}

void LayoutTest::setHiddenWords(const std::vector<std::string>& words) {
  // Clearing the whole list first drops the tail of a longer earlier list, and the end cells and
  // steps a test had set.
  generatorState.PuzzleGrid.hiddenWords = {};
  for (std::size_t i = 0; i < words.size(); ++i)
    generatorState.PuzzleGrid.hiddenWords[i + 1].text = words[i];
  generatorState.PuzzleGrid.hiddenWordCount = static_cast<std::int16_t>(words.size());
}

void LayoutTest::setMessageWords(const std::vector<std::string>& words) {
  generatorState.PuzzleGrid.messageWords = {};
  for (std::size_t i = 0; i < words.size(); ++i)
    generatorState.PuzzleGrid.messageWords[i + 1] = words[i];
  generatorState.PuzzleGrid.messageWordCount = static_cast<std::int16_t>(words.size());
}

void LayoutTest::useLargePuzzle() {
  generatorState.PuzzleGrid.rows = 55;
  generatorState.PuzzleGrid.columns = 36;
  generatorState.PuzzleGrid.cellCount = 55 * 36;
  for (int i = 1; i <= generatorState.PuzzleGrid.cellCount; ++i) {
    // 7 shares no factor with 26, so the letters run through the whole alphabet before repeating;
    // each fifth cell goes to lower case, as cell 5 does with j.
    const auto letter = static_cast<std::int16_t>('A' + (i * 7) % 26);
    generatorState.PuzzleGrid.cells[i] =
        i % 5 == 0 ? static_cast<std::int16_t>(letter + 32) : letter;
  }
  std::vector<std::string> words;
  for (int i = 0; i < 400; ++i) {
    // The last two letters count in base 26, which keeps the words distinct: 0 gives WORDAA and
    // 399 gives WORDPJ.
    words.push_back(std::string("WORD") + static_cast<char>('A' + i / 26) +
                    static_cast<char>('A' + i % 26));
  }
  setHiddenWords(words);
  setMessageWords({"STORM", "RAIN"});
  generatorState.PuzzleGrid.puzzleSubjectDescription = "WEATHER";
  generatorState.PuzzleGrid.messageSubjectDescription = "WEATHER";
}

void LayoutTest::useFrameStyle(int style) {
  settings.frameStyle = static_cast<std::int16_t>(style);
  // The pieces are selected after the style is stored, as the call is given no style of its own.
  selectFramePieces();
}

std::vector<std::string> LayoutTest::printLines() {
  fake.printed.clear();
  // One copy of the settings serves the sheets, the job and the printing, so the three describe
  // the same printout.
  const PageSettings page = currentPageSettings();
  sheets = printoutSheets(generatorState.PuzzleGrid, number, page);
  job = composePrintout(generatorState.PuzzleGrid, number, page);
  EXPECT_TRUE(printPuzzle(generatorState.PuzzleGrid, number, page).delivered);
  return splitLines(fake.printed);
}

std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  // Bytes that end in a line end leave an empty last element, and empty input gives one empty
  // line.
  lines.push_back(bytes.substr(start));
  return lines;
}

std::string goldenCopy(const std::string& name) {
  // Binary mode keeps the line ends as they are stored; a file that cannot be opened gives an
  // empty string.
  std::ifstream in(std::string(MAZELOGRAF_SOURCE_DIR) + "/tests/print/golden/" + name,
                   std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}
