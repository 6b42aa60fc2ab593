#include "print/page_layout.h"

#include <algorithm>
#include <string>

#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "platform/print_job/printer.h"
#include "print/answer_key.h"
#include "print/browser_page.h"
#include "print/grid_lines.h"
#include "print/message_sentence.h"
#include "print/pdf_pages.h"
#include "print/worksheet.h"
#include "settings/settings.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

Printout printout;

namespace {

using LineBuffer = FixedString<80>;

void send(std::string_view text) { printout.line.append(text); }

void endLine() {
  printout.composed.sheets.back().push_back(printout.line);
  printout.line.clear();
}

void sendLine(std::string_view text = {}) {
  send(text);
  endLine();
}

void sendBlanks(int n) {
  if (n > 0) printout.line.append(static_cast<std::size_t>(n), ' ');
}

void sendDashLine() {
  send(" ");
  sendLine(printout.dashLine);
}

// Decimal, right-aligned in a field of at least `width` characters.
std::string rightAligned(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

void startPrintout() {
  printout.composed = {{PrintedSheet{}}, static_cast<char>(settings.formFeedCode & 0xFF)};
  printout.line.clear();
  printout.puzzleNumberText = std::to_string(storageState.printerPuzzleNumber);
  printout.dashLine.clear();
  for (int i = 0; i < settings.paperWidth - 2 && !printout.dashLine.full(); ++i)
    printout.dashLine += '-';
  printout.linesOnPage = 0;
}

std::string headingText() {
  std::string text = rightAligned(generatorState.PuzzleGrid.hiddenWordCount, 3) + "   ";
  for (char c : generatorState.PuzzleGrid.puzzleSubjectDescription) {
    text += c;
    text += ' ';
  }
  if (generatorState.PuzzleGrid.messageWordCount != 0)
    text += "  + " + rightAligned(generatorState.PuzzleGrid.messageWordCount, 3);
  return text;
}

void printHeading() {
  sendLine();
  sendDashLine();
  printCentred(headingText());
  sendDashLine();
  sendLine();
  printout.linesOnPage = 5;
}

void printGrid(std::int16_t rows, std::int16_t columns) {
  sendLine(gridTopEdge(columns));
  for (int r = 1; r <= rows; ++r) sendLine(gridRow(r, columns, ShownCells::all));
  sendLine(gridBottomEdge(columns));
  sendBlanks(gridMargin(columns));
  send("  Nr: ");
  sendLine(printout.puzzleNumberText);
  printout.linesOnPage += rows + 2;
  countLines(1);
}

// The hidden words run down K columns of L + 1 characters each. Paper narrower than one column
// still gets one, whose words run past its edge, rather than no list at all.
void printWordList() {
  const int width = storageState.effectiveMaxWordLength + 1;
  const int wordColumns =
      std::max(1, settings.paperWidth / (storageState.effectiveMaxWordLength + 2));
  const int hidden = generatorState.PuzzleGrid.hiddenWordCount;
  const int listRows = hidden / wordColumns + (hidden % wordColumns != 0 ? 1 : 0);
  const int margin = (settings.paperWidth - width * wordColumns) / 2 + 2;
  for (int j = 1; j <= listRows; ++j) {
    sendBlanks(margin);
    for (int m = 0; m < wordColumns; ++m) {
      const int index = listRows * m + j;
      std::string cell =
          index <= hidden ? generatorState.PuzzleGrid.hiddenWords[index].text.str() : std::string();
      cell.resize(static_cast<std::size_t>(width), ' ');
      send(cell);
    }
    endLine();
    countLines(1);
  }
}

// As a worksheet says it, in one sentence.
std::string remainingLettersSentence() {
  if (generatorState.PuzzleGrid.messageWordCount == 0)
    return "The remaining letters are at random.";
  return "The remaining letters form " + messageSentence(generatorState.PuzzleGrid) + ".";
}

void printRemainingLetters() {
  sendLine();
  if (generatorState.PuzzleGrid.messageWordCount == 0) {
    printCentred("The remaining letters are at random.");
    sendLine();
    countLines(3);
    return;
  }
  printCentred("The remaining letters form ");
  countLines(2);
  printCentred(messageSentence(generatorState.PuzzleGrid));
  sendLine();
  countLines(2);
}

// Sent whole: on the current sheet when it fits there, otherwise on a new one.
void printSolution() {
  const int count = generatorState.PuzzleGrid.messageWordCount;
  if (printout.linesOnPage + 6 + count > settings.paperLength)
    countLines(static_cast<std::int16_t>(count + 7));
  sendDashLine();
  printCentred(" S  O  L  U  T  I  O  N ");
  sendDashLine();
  sendLine();
  printCentred("The solution of MAZELOGRAF nr " + printout.puzzleNumberText + " is: ");
  sendLine();
  for (int i = 1; i <= count; ++i) printCentred(generatorState.PuzzleGrid.messageWords[i]);
}

}  // namespace

std::string centredLine(std::string_view text) {
  LineBuffer line = text;
  const std::size_t width =
      settings.paperWidth > 0 ? static_cast<std::size_t>(settings.paperWidth) : 0;
  do {
    if (line.size() < width) line += ' ';
    if (line.size() < width) line.assign(" " + line);
  } while (line.size() + 1 < width && !line.full());
  return line.str();
}

void printCentred(std::string_view text) { sendLine(centredLine(text)); }

void countLines(std::int16_t n) {
  printout.linesOnPage += n;
  if (printout.linesOnPage <= settings.paperLength) return;
  printout.composed.sheets.emplace_back();
  sendLine();
  printCentred("MAZELOGRAF Nr.: " + printout.puzzleNumberText + " (Continued)");
  sendLine();
  printout.linesOnPage = 4;
}

platform::PrintJob composedJob() {
  platform::PrintJob job;
  job.puzzleNumber = storageState.printerPuzzleNumber;
  job.title = "MAZELOGRAF nr " + printout.puzzleNumberText.str();
  job.text = textStream(printout.composed);
  job.drawPages = [sheets = printout.composed](platform::PageCanvas& canvas) {
    drawPrintoutPages(sheets, canvas);
  };
  const AnswerKey key = composeAnswerKey(printout.puzzleNumberText.str());
  job.keyText = textStream({{key.hiddenLetters}, printout.composed.formFeed});
  job.drawKeyPage = [key, sheets = printout.composed.sheets](platform::PageCanvas& canvas) {
    drawAnswerKeyPage(key, sheetGeometry(sheets, canvas), canvas);
  };
  job.drawKeyIn = [key](platform::PageCanvas& canvas, platform::PageArea area) {
    drawAnswerKeyIn(key, canvas, area);
  };
  const WorksheetPuzzle worksheet =
      composeWorksheet(printout.puzzleNumberText.str(), remainingLettersSentence(), key);
  job.drawWorksheet = [worksheet](platform::PageCanvas& canvas) {
    drawWorksheetPages(worksheet, canvas);
  };
  job.drawWorksheetKey = [worksheet](platform::PageCanvas& canvas) {
    drawWorksheetKeyPage(worksheet, canvas);
  };
  job.page = pagePuzzle(generatorState.PuzzleGrid, job.puzzleNumber);
  return job;
}

void composePrintout(std::int16_t rows, std::int16_t columns) {
  startPrintout();
  printHeading();
  printGrid(rows, columns);
  sendLine();
  sendLine();
  countLines(2);
  printCentred(" Following words are hidden in the MAZELOGRAF.");
  sendLine();
  countLines(2);
  printWordList();
  printRemainingLetters();
  if (generatorState.PuzzleGrid.messageWordCount != 0) printSolution();
}

PrintDelivery printPuzzle(std::int16_t rows, std::int16_t columns) {
  composePrintout(rows, columns);
  PrintDelivery delivery;
  delivery.delivered = platform::installedPrinter().print(composedJob(), delivery.printerFailure);
  return delivery;
}
