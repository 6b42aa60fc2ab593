/*
 * Packs what an answer key needs into a small KeptKey and unpacks it for drawing. keptKeyOf copies
 * from the record while the printout is at hand; the draw functions rebuild a partial record with
 * puzzleOf and compose the key from that. The two sides must change together: a field the
 * composing reads has to be both kept and restored.
 */
#include "print/kept_key.h"

#include "print/answer_key.h"
#include "print/worksheet.h"

namespace {

// The puzzle as far as its key shows it. A whole record is large, so it lives only while the key
// is drawn.
std::unique_ptr<PuzzleRecord> puzzleOf(const KeptKey& key) {
  auto puzzle = std::make_unique<PuzzleRecord>();
  puzzle->rows = key.rows;
  puzzle->columns = key.columns;
  puzzle->alphabet = key.alphabet;
  puzzle->cellCount = static_cast<std::int16_t>(key.cellsLow.size());
  for (std::size_t i = 0; i < key.cellsLow.size(); ++i) {
    // Without the cast to unsigned char a byte such as 200 could be negative and set all the high
    // bits. Low byte 65 with the ninth bit set gives 321.
    puzzle->cells[i + 1] = static_cast<std::int16_t>(static_cast<unsigned char>(key.cellsLow[i]) |
                                                     (key.cellsHigh[i] ? 256 : 0));
  }
  puzzle->hiddenWordCount = static_cast<std::int16_t>(key.wordEnds.size());
  for (std::size_t i = 0; i < key.wordEnds.size(); ++i) {
    // Only the ends come back, not the word's text; the marks are placed from the ends alone.
    puzzle->hiddenWords[i + 1].firstCell = key.wordEnds[i][0];
    puzzle->hiddenWords[i + 1].lastCell = key.wordEnds[i][1];
  }
  puzzle->messageWordCount = static_cast<std::int16_t>(key.messageWords.size());
  for (std::size_t i = 0; i < key.messageWords.size(); ++i)
    puzzle->messageWords[i + 1] = key.messageWords[i];
  return puzzle;
}

AnswerKey composed(const KeptKey& key) {
  // The rebuilt record is a temporary that lasts until composeAnswerKey has returned.
  return composeAnswerKey(key.page, *puzzleOf(key), key.numberText);
}

WorksheetPuzzle worksheetOf(const KeptKey& key) {
  const std::unique_ptr<PuzzleRecord> puzzle = puzzleOf(key);
  const AnswerKey answers = composeAnswerKey(key.page, *puzzle, key.numberText);
  return composeWorksheet(key.page, *puzzle, key.numberText, "", answers);
}

}  // namespace

KeptKey keptKeyOf(const PageSettings& page, const PuzzleRecord& puzzle,
                  const std::string& numberText, const PrintoutSheets& printout) {
  KeptKey key;
  key.numberText = numberText;
  key.page = page;
  key.alphabet = puzzle.alphabet;
  key.rows = puzzle.rows;
  key.columns = puzzle.columns;
  const int cellCount = puzzle.rows * puzzle.columns;
  key.cellsLow.reserve(static_cast<std::size_t>(cellCount));
  key.cellsHigh.reserve(static_cast<std::size_t>(cellCount));
  for (int i = 1; i <= cellCount; ++i) {
    // Value 321 splits into byte 65 and a set ninth bit. Both containers grow by one for each
    // cell, since puzzleOf reads them with the same index.
    key.cellsLow += static_cast<char>(puzzle.cells[i] & 0xFF);
    key.cellsHigh.push_back((puzzle.cells[i] & 0x100) != 0);
  }
  key.wordEnds.reserve(static_cast<std::size_t>(puzzle.hiddenWordCount));
  for (int i = 1; i <= puzzle.hiddenWordCount; ++i)
    key.wordEnds.push_back({puzzle.hiddenWords[i].firstCell, puzzle.hiddenWords[i].lastCell});
  for (int i = 1; i <= puzzle.messageWordCount; ++i)
    key.messageWords.push_back(puzzle.messageWords[i].str());
  // The extent of the whole printout, not of the key, so that the key's page gets the printout's
  // geometry.
  key.printout = extentOf(printout.sheets);
  return key;
}

void drawKeptKeyPage(const KeptKey& key, platform::PageCanvas& canvas) {
  drawAnswerKeyPage(composed(key), sheetGeometry(key.printout, canvas), canvas);
}

void drawKeptKeyIn(const KeptKey& key, platform::PageCanvas& canvas, platform::PageArea area) {
  drawAnswerKeyIn(composed(key), canvas, area);
}

void drawKeptWorksheetKey(const KeptKey& key, platform::PageCanvas& canvas) {
  drawWorksheetKeyPage(worksheetOf(key), canvas);
}

void drawKeptWorksheetKeyIn(const KeptKey& key, platform::PageCanvas& canvas,
                            platform::PageArea area) {
  drawWorksheetKeyIn(worksheetOf(key), canvas, area);
}
