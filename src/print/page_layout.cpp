/*
 * Composes a puzzle's printout as lines on sheets and joins it with its keys, worksheet and web
 * page in one print job. PrintoutComposer sends text into a current line, endLine moves that line
 * to the last sheet, and countLines decides when a new sheet begins, so the parts before the
 * solution must count what they send. composePrintout stores the drawing as functions that own or
 * share their data, because they run after its locals are gone; printPuzzle hands the job to the
 * installed printer.
 */
#include "print/page_layout.h"

#include <algorithm>
#include <memory>
#include <string>

#include "generator/puzzle.h"
#include "platform/print_job/printer.h"
#include "platform/text/alphabets.h"
#include "print/answer_key.h"
#include "print/browser_page.h"
#include "print/grid_lines.h"
#include "print/kept_key.h"
#include "print/message_sentence.h"
#include "print/pdf_pages.h"
#include "print/worksheet.h"
#include "storage/puzzle_numbers.h"
#include "storage/word_file.h"

namespace {

using LineBuffer = FixedString<80>;

// Decimal, right-aligned in a field of at least `width` characters.
std::string rightAligned(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

// As a worksheet says it, in one sentence.
std::string remainingLettersSentence(const PuzzleRecord& puzzle) {
  if (puzzle.messageWordCount == 0) return "The remaining letters are at random.";
  return "The remaining letters form " + messageSentence(puzzle) + ".";
}

// One printout being composed: the sheets so far, the line being composed, and how many lines
// the current sheet holds.
class PrintoutComposer {
 public:
  PrintoutComposer(const PuzzleRecord& puzzle, int number, const PageSettings& page)
      : puzzle_(puzzle), page_(page) {
    // Starts with one empty sheet, since endLine adds to the last sheet without checking that
    // there is one.
    composed_ = {{PrintedSheet{}},
                 static_cast<char>(page.formFeedCode & 0xFF),
                 puzzle.alphabet != platform::latinAlphabet};
    puzzleNumberText_ = std::to_string(number);
    // With the blank that sendDashLine puts first, paper 80 wide gets 78 dashes in columns 2 to
    // 79. The loop stops early when the fixed string is full.
    for (int i = 0; i < page.paperWidth - 2 && !dashLine_.full(); ++i) dashLine_ += '-';
  }

  // Meant to run once per composer: composed_ is not emptied, so a second run would add to the
  // same sheets.
  PrintoutSheets compose() {
    printHeading();
    printGrid();
    sendLine();
    sendLine();
    countLines(2);
    printCentred(" Following words are hidden in the MAZELOGRAF.");
    sendLine();
    countLines(2);
    printWordList();
    printRemainingLetters();
    if (puzzle_.messageWordCount != 0) printSolution();
    return composed_;
  }

 private:
  // Texts of the puzzle's alphabet's text code: its letters, and ASCII, which every text code
  // shares.
  void send(std::string_view text) { line_ += printedLine(puzzle_.alphabet, text); }
  void send(const PrintedLine& line) { line_ += line; }

  void endLine() {
    composed_.sheets.back().push_back(line_);
    line_.clear();
  }

  void sendLine(std::string_view text = {}) {
    send(text);
    endLine();
  }

  void sendLine(const PrintedLine& line) {
    send(line);
    endLine();
  }

  void sendBlanks(int n) {
    // A margin can come out negative on narrow paper; cast to size_t it would ask for a huge
    // number of blanks.
    if (n > 0) line_.append(static_cast<std::size_t>(n), U' ');
  }

  void sendDashLine() {
    send(" ");
    sendLine(dashLine_);
  }

  void printCentred(std::string_view text) { sendLine(centredLine(page_, text)); }

  // Counts n lines just sent; past the paper length it starts a new sheet with the
  // "(Continued)" heading.
  void countLines(int n) {
    // The lines counted are already on the old sheet: with a paper length of 60 and 59 lines
    // counted, two more stay there and what follows goes to the next.
    linesOnPage_ += n;
    if (linesOnPage_ <= page_.paperLength) return;
    composed_.sheets.emplace_back();
    sendLine();
    printCentred("MAZELOGRAF Nr.: " + puzzleNumberText_ + " (Continued)");
    sendLine();
    linesOnPage_ = 4;
  }

  std::string headingText() const {
    // With 25 hidden words, subject "ab" and 7 message words the heading is " 25   a b   +   7".
    std::string text = rightAligned(puzzle_.hiddenWordCount, 3) + "   ";
    for (char c : puzzle_.puzzleSubjectDescription) {
      text += c;
      text += ' ';
    }
    if (puzzle_.messageWordCount != 0) text += "  + " + rightAligned(puzzle_.messageWordCount, 3);
    return text;
  }

  void printHeading() {
    sendLine();
    sendDashLine();
    printCentred(headingText());
    sendDashLine();
    sendLine();
    linesOnPage_ = 5;
  }

  void printGrid() {
    const int columns = puzzle_.columns;
    sendLine(gridTopEdge(page_, columns));
    for (int r = 1; r <= puzzle_.rows; ++r) sendLine(gridRow(page_, puzzle_, r, ShownCells::all));
    sendLine(gridBottomEdge(page_, columns));
    sendBlanks(gridMargin(page_, columns));
    send("  Nr: ");
    sendLine(puzzleNumberText_);
    // Added without a check, so the grid is not split between sheets; the first check comes after
    // the number line.
    linesOnPage_ += puzzle_.rows + 2;
    countLines(1);
  }

  // The hidden words run down K columns of L + 1 characters each. Paper narrower than one column
  // still gets one, whose words run past its edge, rather than no list at all.
  void printWordList() {
    const int width = page_.longestWord + 1;
    // Each column is reckoned one character wider than it prints. Paper 80 wide and a longest word
    // of 14 give 80 / 16 = 5 columns, printed 15 wide after a margin of (80 - 75) / 2 + 2 = 4.
    const int wordColumns = std::max(1, page_.paperWidth / (page_.longestWord + 2));
    const int hidden = puzzle_.hiddenWordCount;
    const int listRows = hidden / wordColumns + (hidden % wordColumns != 0 ? 1 : 0);
    const int margin = (page_.paperWidth - width * wordColumns) / 2 + 2;
    for (int j = 1; j <= listRows; ++j) {
      sendBlanks(margin);
      for (int m = 0; m < wordColumns; ++m) {
        // Words run down a column first: 12 words in 5 columns make 3 rows, and row 1 takes words
        // 1, 4, 7 and 10; index 13 is past the end and leaves a blank cell.
        const int index = listRows * m + j;
        std::string cell = index <= hidden ? puzzle_.hiddenWords[index].text.str() : std::string();
        cell.resize(static_cast<std::size_t>(width), ' ');
        send(cell);
      }
      endLine();
      countLines(1);
    }
  }

  void printRemainingLetters() {
    sendLine();
    if (puzzle_.messageWordCount == 0) {
      printCentred("The remaining letters are at random.");
      sendLine();
      countLines(3);
      return;
    }
    printCentred("The remaining letters form ");
    countLines(2);
    printCentred(messageSentence(puzzle_));
    sendLine();
    countLines(2);
  }

  // Sent whole: on the current sheet when it fits there, otherwise on a new one.
  void printSolution() {
    const int count = puzzle_.messageWordCount;
    // Six lines stand before the message words. With a paper length of 60, 50 lines used and 5
    // words, 61 is too many; counting 5 + 7 then surely passes the limit and starts the new sheet.
    if (linesOnPage_ + 6 + count > page_.paperLength) countLines(count + 7);
    sendDashLine();
    printCentred(" S  O  L  U  T  I  O  N ");
    sendDashLine();
    sendLine();
    printCentred("The solution of MAZELOGRAF nr " + puzzleNumberText_ + " is: ");
    sendLine();
    for (int i = 1; i <= count; ++i) printCentred(puzzle_.messageWords[i]);
  }

  // Held by reference, so the record and the settings must outlive the composer; printoutSheets
  // uses it within one expression.
  const PuzzleRecord& puzzle_;
  const PageSettings& page_;
  PrintoutSheets composed_;
  PrintedLine line_;
  std::string puzzleNumberText_;
  FixedString<80> dashLine_;
  int linesOnPage_ = 0;
};

}  // namespace

std::string centredLine(const PageSettings& page, std::string_view text) {
  LineBuffer line = text;
  // A negative width becomes 0, so the text is left unpadded; cast directly, it would be a huge
  // unsigned number.
  const std::size_t width = page.paperWidth > 0 ? static_cast<std::size_t>(page.paperWidth) : 0;
  // Blanks go on at the right, then the left, until the line is at most one short of the width:
  // "abc" on width 10 ends as 9 characters, 3 blanks on each side. full() ends the loop on paper
  // wider than the buffer.
  do {
    if (line.size() < width) line += ' ';
    if (line.size() < width) line.assign(" " + line);
  } while (line.size() + 1 < width && !line.full());
  return line.str();
}

PrintoutSheets printoutSheets(const PuzzleRecord& puzzle, int number, const PageSettings& page) {
  return PrintoutComposer(puzzle, number, page).compose();
}

platform::PrintJob composePrintout(const PuzzleRecord& puzzle, int number,
                                   const PageSettings& page) {
  const PrintoutSheets sheets = printoutSheets(puzzle, number, page);
  const std::string numberText = std::to_string(number);
  platform::PrintJob job;
  job.puzzleNumber = number;
  job.title = "MAZELOGRAF nr " + numberText;
  job.text = textStream(sheets);
  job.drawPages = [sheets](platform::PageCanvas& canvas) { drawPrintoutPages(sheets, canvas); };
  // Composed in full here for the key's text and the worksheet; the functions that draw a key
  // later compose it anew from the kept form.
  const AnswerKey key = composeAnswerKey(page, puzzle, numberText);
  job.keyText = textStream({{key.hiddenLetters}, sheets.formFeed, sheets.inUtf8});
  job.textInUtf8 = sheets.inUtf8;
  if (puzzle.alphabet != platform::latinAlphabet) {
    const platform::Alphabet& alphabet = platform::alphabetOf(puzzle.alphabet);
    job.alphabetLetters = std::u32string(alphabet.capitals) + std::u32string(alphabet.smalls);
  }
  // The keys go at the end of a set, which keeps them until then in this small form.
  const auto kept = std::make_shared<const KeptKey>(keptKeyOf(page, puzzle, numberText, sheets));
  // The four functions that draw keys share one kept key, which lasts until the last of them is
  // gone.
  job.drawKeyPage = [kept](platform::PageCanvas& canvas) { drawKeptKeyPage(*kept, canvas); };
  job.drawKeyIn = [kept](platform::PageCanvas& canvas, platform::PageArea area) {
    drawKeptKeyIn(*kept, canvas, area);
  };
  const WorksheetPuzzle worksheet =
      composeWorksheet(page, puzzle, numberText, remainingLettersSentence(puzzle), key);
  job.drawWorksheet = [worksheet](platform::PageCanvas& canvas) {
    drawWorksheetPages(worksheet, canvas);
  };
  job.drawWorksheetKey = [kept](platform::PageCanvas& canvas) {
    drawKeptWorksheetKey(*kept, canvas);
  };
  job.drawWorksheetKeyIn = [kept](platform::PageCanvas& canvas, platform::PageArea area) {
    drawKeptWorksheetKeyIn(*kept, canvas, area);
  };
  job.page = pagePuzzle(puzzle, number);
  return job;
}

PrintDelivery printPuzzle(const PuzzleRecord& puzzle, int number, const PageSettings& page) {
  PrintDelivery delivery;
  delivery.delivered = platform::installedPrinter().print(composePrintout(puzzle, number, page),
                                                          delivery.printerFailure);
  return delivery;
}
