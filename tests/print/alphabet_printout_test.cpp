// A puzzle of another alphabet than latin, printed: its grid, words, descriptions and solution
// in its own letters in the text printout (UTF-8), the PDF, the worksheet and the web page; a
// printer that takes code page 437 refuses letters that code page lacks, and says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/generator_state.h"
#include "layout_fixture.h"
#include "platform/print_channel/printer_channel.h"
#include "platform/text/alphabets.h"
#include "platform/text/utf8.h"
#include "storage/storage_state.h"
#include "support/command_output.h"

namespace {

// A grid written in its letters: capitals hide words, small letters are filler, "@" is a message
// word's blank.
struct AlphabetPuzzle {
  const char* alphabet;
  std::vector<std::string> rows;
  std::vector<std::string> hiddenWords;
  std::vector<std::string> messageWords;
  const char* description;
  const char* messageDescription;
  // What the printouts show of it.
  const char* heading;      // the description, letter by letter
  const char* firstRow;     // the first grid row of the text printout, frame and all
  const char* keyFirstRow;  // the same on the answer key
  const char* sentence;     // on the remaining letters
};

const AlphabetPuzzle russian{"ru",
                             {"КОТящ", "ДикЁЖ", "Омыло", "Мжуки"},
                             {"ДОМ", "ЁЖ", "КОТ"},
                             {"ЯЩИК", "МЫЛО", "ЖУКИ"},
                             "ЗВЕРИ",
                             "ВЕЩИ",
                             "З В Е Р И",
                             "│ К О Т Я Щ │",
                             "│ К О Т     │",
                             "3 words from the subject ВЕЩИ"};
const AlphabetPuzzle greek{"el",
                           {"ΣΠΙΤΙ", "ΨθξζΦ", "ΑηλιΩ", "ΡυχβΣ", "Ιδγκε"},
                           {"ΣΠΙΤΙ", "ΨΑΡΙ", "ΦΩΣ"},
                           {},
                           "ΛΕΞΕΙΣ",
                           " ",
                           "Λ Ε Ξ Ε Ι Σ",
                           "│ Σ Π Ι Τ Ι │",
                           "│ Σ Π Ι Τ Ι │",
                           "The remaining letters are at random."};

platform::AlphabetId idOf(const char* code) { return platform::alphabetCoded(code).value(); }

std::string textOf(platform::AlphabetId alphabet, const std::string& utf8) {
  return platform::utf8ToText(alphabet, utf8).value();
}

std::string withoutBlanks(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  return text;
}

std::string withoutFrame(std::string text) {
  for (std::size_t at; (at = text.find("│")) != std::string::npos;)
    text.erase(at, std::string_view("│").size());
  return withoutBlanks(text);
}

class AlphabetPrintoutTest : public LayoutTest {
 protected:
  void use(const AlphabetPuzzle& sample) {
    const platform::AlphabetId alphabet = idOf(sample.alphabet);
    PuzzleRecord& grid = generatorState.PuzzleGrid;
    grid.alphabet = alphabet;
    grid.rows = static_cast<std::int16_t>(sample.rows.size());
    grid.columns = static_cast<std::int16_t>(platform::decodeUtf8(sample.rows[0])->size());
    grid.cellCount = static_cast<std::int16_t>(grid.rows * grid.columns);
    int cell = 1;
    for (const std::string& row : sample.rows) {
      const std::u32string characters = platform::decodeUtf8(row).value();
      for (const char32_t c : characters) {
        const auto byte =
            static_cast<unsigned char>(c == U'@' ? ' ' : *platform::byteOf(alphabet, c));
        const bool filler = c == U'@' || platform::isSmallByte(alphabet, byte);
        const unsigned char capital = platform::capitalOf(alphabet, byte);
        grid.cells[cell++] = filler ? fillerOf(alphabet, static_cast<char>(capital)) : capital;
      }
    }
    std::vector<std::string> words;
    for (const std::string& word : sample.hiddenWords) words.push_back(textOf(alphabet, word));
    setHiddenWords(words);
    words.clear();
    for (const std::string& word : sample.messageWords) words.push_back(textOf(alphabet, word));
    setMessageWords(words);
    grid.puzzleSubjectDescription = textOf(alphabet, sample.description);
    grid.messageSubjectDescription = textOf(alphabet, sample.messageDescription);
    storageState.effectiveMaxWordLength = 5;
  }

  // Every text of the sample that a printout holds, in its letters.
  static std::vector<std::string> textsOf(const AlphabetPuzzle& sample) {
    std::vector<std::string> texts = {sample.heading, sample.firstRow, sample.sentence};
    texts.insert(texts.end(), sample.hiddenWords.begin(), sample.hiddenWords.end());
    texts.insert(texts.end(), sample.messageWords.begin(), sample.messageWords.end());
    return texts;
  }

  std::string deliveredTo(const std::string& name, platform::PrinterChannel channel,
                          std::string& failure) {
    channel.destination = dataFile(name).string();
    platform::deliverPrintout(channel, composedJob(), failure);
    return channel.destination;
  }

  std::string pdfText(platform::PdfLayout layout) {
    std::string failure;
    const std::string path = deliveredTo(
        "printout.pdf",
        {"", platform::PrinterKind::pdfFile, false, platform::KeyChoice::on, layout}, failure);
    EXPECT_EQ(failure, "");
    return commandOutput("pdftotext -layout '" + path + "' -");
  }
};

TEST_F(AlphabetPrintoutTest, TheTextPrintoutIsUtf8InTheSubjectsLetters) {
  for (const AlphabetPuzzle* sample : {&russian, &greek}) {
    SCOPED_TRACE(sample->alphabet);
    SetUp();
    use(*sample);
    const std::vector<std::string> lines = printLines();
    ASSERT_TRUE(platform::decodeUtf8(fake.printed).has_value());
    for (const std::string& text : textsOf(*sample)) {
      EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
        return line.find(text) != std::string::npos;
      })) << text;
    }
    // The grid lies where a latin one would: centred by its count of characters.
    const std::string firstRow = std::string(35, ' ') + sample->firstRow;
    EXPECT_NE(std::ranges::find(lines, firstRow), lines.end()) << fake.printed;
    const std::string key = composedJob().keyText;
    EXPECT_NE(key.find(std::string(35, ' ') + sample->keyFirstRow + "\r\n"), std::string::npos)
        << key;
  }
}

TEST_F(AlphabetPrintoutTest, ATextPrinterGetsTheUtf8AsItStands) {
  use(russian);
  printLines();
  std::string failure;
  const std::string path =
      deliveredTo("printout.txt", {"", platform::PrinterKind::textFile, false}, failure);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(readDataFile("printout.txt"), composedJob().text);
  EXPECT_FALSE(path.empty());
}

// A printer of code page 437 takes the printouts of an alphabet only when that code page has all
// its letters (German, Spanish, Swedish), whatever letters a grid drew: a Danish grid without Ø,
// a Turkish one without İ and a Greek one of the few Greek letters code page 437 has are refused
// all the same, as any other grid of their alphabets would be.
TEST_F(AlphabetPrintoutTest, ACodePage437PrinterTakesOnlyAlphabetsThatCodePageHoldsWhole) {
  struct Case {
    AlphabetPuzzle puzzle;
    const char* lacked;   // the letter the failure names; empty when it prints
    const char* printed;  // code page 437 bytes of the printout, when it prints
  };
  const auto sample = [](const char* alphabet, const char* row, const char* word) {
    return AlphabetPuzzle{alphabet, {row}, {word}, {}, "TEST", " ", "", "", "", ""};
  };
  const Case cases[] = {
      {{"de", {"BÄRäö"}, {"BÄR"}, {"ÄÖ"}, "TIERE", "TIERE", "", "", "", ""},
       "",
       "\xB3 B \x8E R \x8E \x99 \xB3"},
      {sample("es", "AÑOsñ", "AÑO"), "", "\xB3 A \xA5 O S \xA5 \xB3"},
      {sample("sv", "ÅLÄGö", "ÅL"), "", "\xB3 \x8F L \x8E G \x99 \xB3"},
      {sample("da", "HUSæå", "HUS"), "Ø (U+00D8)", ""},
      {sample("tr", "KÖPEK", "KÖPEK"), "Ğ (U+011E)", ""},
      {sample("el", "ΦΩΣαδ", "ΦΩΣ"), "Α (U+0391)", ""},
      {russian, "А (U+0410)", ""},
  };
  const platform::PrinterChannel cp437{"", platform::PrinterKind::textFile, true};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.puzzle.alphabet);
    SetUp();
    use(c.puzzle);
    printLines();
    std::string failure;
    deliveredTo("printout.txt", cp437, failure);
    if (*c.lacked == 0) {
      EXPECT_EQ(failure, "");
      const std::string printed = readDataFile("printout.txt");
      EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
      continue;
    }
    EXPECT_NE(failure.find("MAZELOGRAF_PRINTER_CHARSET is cp437, and code page 437 lacks letters "
                           "of this printout's alphabet, such as " +
                           std::string(c.lacked)),
              std::string::npos)
        << failure;
    EXPECT_FALSE(std::filesystem::exists(dataFile("printout.txt")));
  }
}

TEST_F(AlphabetPrintoutTest, ThePdfAndTheWorksheetHoldTheSubjectsLetters) {
  for (const AlphabetPuzzle* sample : {&russian, &greek}) {
    SCOPED_TRACE(sample->alphabet);
    SetUp();
    use(*sample);
    printLines();
    const std::string printout = withoutBlanks(pdfText(platform::PdfLayout::printout));
    for (const std::string& text : textsOf(*sample))
      EXPECT_NE(printout.find(withoutBlanks(text)), std::string::npos) << text << "\n" << printout;
    // The worksheet frames its grid with lines, not characters.
    const std::string worksheet = withoutBlanks(pdfText(platform::PdfLayout::worksheet));
    std::vector<std::string> texts = textsOf(*sample);
    const std::string rowLetters = withoutFrame(texts[1]);
    texts[1] = rowLetters;
    texts.push_back(sample->description);
    for (const std::string& text : texts)
      EXPECT_NE(worksheet.find(withoutBlanks(text)), std::string::npos) << text << "\n"
                                                                        << worksheet;
    // The answer keys come last, drawn from what a set keeps of each printout.
    for (const std::string& pdf : {printout, worksheet}) {
      const std::string key = pdf.substr(pdf.rfind('\f', pdf.find_last_not_of('\f')));
      EXPECT_NE(withoutFrame(key).find(rowLetters), std::string::npos) << key;
    }
  }
}

TEST_F(AlphabetPrintoutTest, TheWebPageHasTheSubjectsLettersAndLanguage) {
  use(russian);
  printLines();
  const platform::PagePuzzle page = composedJob().page;
  EXPECT_EQ(page.language, "ru");
  EXPECT_EQ(page.description, "ЗВЕРИ");
  EXPECT_EQ(page.rows, (std::vector<std::string>{"КОТЯЩ", "ДИКЁЖ", "ОМЫЛО", "МЖУКИ"}));
  ASSERT_EQ(page.words.size(), 3u);
  EXPECT_EQ(page.words[1].text, "ЁЖ");
  EXPECT_EQ(page.remainingLetters, "The remaining letters form 3 words from the subject ВЕЩИ");
  EXPECT_EQ(page.messageWords, russian.messageWords);
}

}  // namespace
