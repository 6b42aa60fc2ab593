#include "print/answer_key.h"

#include <algorithm>
#include <utility>

#include "generator/puzzle.h"
#include "print/grid_lines.h"
#include "print/page_layout.h"

namespace {

constexpr int firstGridLine = 4;  // after an empty line, the heading, an empty line, the edge
constexpr double fillerGrey = 0.55;
// The outlines of words on neighbouring rows and columns keep apart; where words cross, the
// letters show through the thin lines.
constexpr double outlineRadiusInPitches = 0.37;
// A word that shares cells of its line with a longer one gets an outline inside that one's.
constexpr double nestedRadiusShare = 0.68;
constexpr int deepestNesting = 2;

PrintedSheet keySheet(const PageSettings& page, const PuzzleRecord& puzzle,
                      const std::string& puzzleNumberText, ShownCells shown, bool framed) {
  const int columns = puzzle.columns;
  const std::string heading = "MAZELOGRAF nr " + puzzleNumberText + ": answer key";
  PrintedSheet sheet = {
      U"", framed ? printedLine(puzzle.alphabet, centredLine(page, heading)) : U"", U""};
  sheet.push_back(framed ? gridTopEdge(page, columns) : U"");
  for (int r = 1; r <= puzzle.rows; ++r) sheet.push_back(gridRow(page, puzzle, r, shown, framed));
  sheet.push_back(framed ? gridBottomEdge(page, columns) : U"");
  return sheet;
}

AnswerKey::Mark markOf(const PageSettings& page, const HiddenWord& word, int columns) {
  const auto line = [&](int cell) { return firstGridLine + (cell - 1) / columns; };
  const auto character = [&](int cell) {
    return gridCharacterOf(page, (cell - 1) % columns + 1, columns);
  };
  return {line(word.firstCell), character(word.firstCell), line(word.lastCell),
          character(word.lastCell)};
}

// Where a mark lies: the direction of its line (downwards or to the right), which of the
// parallel lines it is, and the stretch of that line it covers.
struct MarkLine {
  int lineStep = 0, characterStep = 0;
  int which = 0;
  int from = 0, to = 0;
};

int signOf(int value) { return (value > 0) - (value < 0); }

MarkLine lineOf(const AnswerKey::Mark& mark) {
  int lineStep = signOf(mark.lastLine - mark.firstLine);
  int characterStep = signOf(mark.lastCharacter - mark.firstCharacter);
  int firstLine = mark.firstLine, lastLine = mark.lastLine;
  int firstCharacter = mark.firstCharacter, lastCharacter = mark.lastCharacter;
  if (lineStep < 0 || (lineStep == 0 && characterStep < 0)) {
    std::swap(firstLine, lastLine);
    std::swap(firstCharacter, lastCharacter);
    lineStep = -lineStep;
    characterStep = -characterStep;
  }
  if (lineStep == 0) return {0, characterStep, firstLine, firstCharacter, lastCharacter};
  // Grid letters stand every second character.
  return {lineStep, characterStep, firstCharacter - 2 * characterStep * firstLine, firstLine,
          lastLine};
}

bool sharesCells(const MarkLine& a, const MarkLine& b) {
  return a.lineStep == b.lineStep && a.characterStep == b.characterStep && a.which == b.which &&
         a.from <= b.to && b.from <= a.to;
}

// How many marks a mark lies inside: those on its line that share cells with it and are longer,
// or as long and placed before it.
void nestMarks(std::vector<AnswerKey::Mark>& marks) {
  std::vector<MarkLine> lines;
  for (const AnswerKey::Mark& mark : marks) lines.push_back(lineOf(mark));
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const int length = lines[i].to - lines[i].from;
    int outer = 0;
    for (std::size_t j = 0; j < marks.size(); ++j) {
      const int other = lines[j].to - lines[j].from;
      if (j != i && sharesCells(lines[i], lines[j]) &&
          (other > length || (other == length && j < i)))
        ++outer;
    }
    marks[i].nesting = std::min(outer, deepestNesting);
  }
}

double radiusOf(const AnswerKey::Mark& mark, const SheetGeometry& geometry) {
  const bool diagonal =
      mark.firstLine != mark.lastLine && mark.firstCharacter != mark.lastCharacter;
  double radius = outlineRadiusInPitches * geometry.pitch;
  if (diagonal) radius = std::min(radius, diagonalMarkRadiusInEms * geometry.fontSize);
  return nestedRadius(radius, mark.nesting);
}

void drawKey(const AnswerKey& key, const SheetGeometry& geometry, platform::PageCanvas& canvas) {
  drawLines(key.hiddenLetters, geometry, canvas, 0.0);
  drawLines(key.fillerLetters, geometry, canvas, fillerGrey);
  for (const AnswerKey::Mark& mark : key.marks) {
    canvas.drawRoundedOutline(characterCentre(geometry, mark.firstLine, mark.firstCharacter),
                              characterCentre(geometry, mark.lastLine, mark.lastCharacter),
                              radiusOf(mark, geometry), markLineInEms * geometry.fontSize);
  }
}

}  // namespace

double nestedRadius(double radius, int nesting) {
  for (int level = 0; level < nesting; ++level) radius *= nestedRadiusShare;
  return radius;
}

AnswerKey composeAnswerKey(const PageSettings& page, const PuzzleRecord& puzzle,
                           const std::string& puzzleNumberText) {
  AnswerKey key;
  key.hiddenLetters = keySheet(page, puzzle, puzzleNumberText, ShownCells::hiddenWords, true);
  key.fillerLetters = keySheet(page, puzzle, puzzleNumberText, ShownCells::filler, false);
  for (int i = 1; i <= puzzle.hiddenWordCount; ++i)
    key.marks.push_back(markOf(page, puzzle.hiddenWords[i], puzzle.columns));
  nestMarks(key.marks);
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
