#include "print/answer_key.h"

#include "generator/puzzle.h"
#include "print/grid_lines.h"
#include "print/page_layout.h"

namespace {

constexpr int firstGridLine = 4;  // after an empty line, the heading, an empty line, the edge
constexpr double fillerGrey = 0.55;
// The outlines of words on neighbouring rows keep apart; where words cross, the letters show
// through the thin lines.
constexpr double outlineRadiusInPitches = 0.37;
constexpr double outlineWidthInPoints = 0.05;

PrintedSheet keySheet(const std::string& puzzleNumberText, ShownCells shown, bool framed) {
  const int columns = PuzzleGrid.columns;
  PrintedSheet sheet = {
      "", framed ? centredLine("MAZELOGRAF nr " + puzzleNumberText + ": answer key") : "", ""};
  sheet.push_back(framed ? gridTopEdge(columns) : "");
  for (int r = 1; r <= PuzzleGrid.rows; ++r) sheet.push_back(gridRow(r, columns, shown, framed));
  sheet.push_back(framed ? gridBottomEdge(columns) : "");
  return sheet;
}

AnswerKey::Mark markOf(const HiddenWord& word) {
  const int columns = PuzzleGrid.columns;
  const auto line = [&](int cell) { return firstGridLine + (cell - 1) / columns; };
  const auto character = [&](int cell) {
    return gridCharacterOf((cell - 1) % columns + 1, columns);
  };
  return {line(word.firstCell), character(word.firstCell), line(word.lastCell),
          character(word.lastCell)};
}

void drawKey(const AnswerKey& key, const SheetGeometry& geometry, platform::PageCanvas& canvas) {
  drawLines(key.hiddenLetters, geometry, canvas, 0.0);
  drawLines(key.fillerLetters, geometry, canvas, fillerGrey);
  for (const AnswerKey::Mark& mark : key.marks) {
    canvas.drawRoundedOutline(characterCentre(geometry, mark.firstLine, mark.firstCharacter),
                              characterCentre(geometry, mark.lastLine, mark.lastCharacter),
                              outlineRadiusInPitches * geometry.pitch,
                              outlineWidthInPoints * geometry.fontSize);
  }
}

}  // namespace

AnswerKey composeAnswerKey(const std::string& puzzleNumberText) {
  AnswerKey key;
  key.hiddenLetters = keySheet(puzzleNumberText, ShownCells::hiddenWords, true);
  key.fillerLetters = keySheet(puzzleNumberText, ShownCells::filler, false);
  for (int i = 1; i <= PuzzleGrid.hiddenWordCount; ++i)
    key.marks.push_back(markOf(PuzzleGrid.hiddenWords[i]));
  return key;
}

void drawAnswerKeyPage(const AnswerKey& key, const SheetGeometry& geometry,
                       platform::PageCanvas& canvas) {
  canvas.startPage();
  drawKey(key, geometry, canvas);
}

void drawAnswerKeyIn(const AnswerKey& key, platform::PageCanvas& canvas, platform::PageArea area) {
  drawKey(key, contentGeometry(key.hiddenLetters, canvas, area), canvas);
}
