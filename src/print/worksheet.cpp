#include "print/worksheet.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "generator/puzzle.h"
#include "platform/text/cp437_text.h"
#include "print/grid_lines.h"
#include "print/pdf_pages.h"

namespace {

constexpr double titleSize = 16;
constexpr double nameSize = 12;
constexpr double lineSpacing = 1.35;  // a line's height in its letter size
constexpr double largestLetter = 24;
constexpr double widthShare = 0.9;
constexpr double heightShare = 2.0 / 3.0;
constexpr double cellWidthInEms = 1.5;
constexpr double cellHeightInEms = 1.25;
constexpr double paddingInEms = 0.4;
constexpr double largestWordSize = 14;
constexpr double smallestReadableWordSize = 11;
constexpr double smallestWordSize = 8;
constexpr double wordSizeStep = 0.5;
constexpr double writingLetterInEms = 1.2;  // the room a letter of a message word gets
constexpr double fillerGrey = 0.55;
// Rows lie 1.25 em apart: outlines of 0.95 em across on rows and columns.
constexpr double markRadiusInEms = 0.45;

constexpr const char* nameAndDate = "Name: ________  Date: ________";

struct Page {
  double left, top, width, height;
  double bottom() const { return top + height; }
};

Page textArea(const platform::PageCanvas& canvas) {
  return {pageMarginPoints, pageMarginPoints, canvas.pageWidth() - 2 * pageMarginPoints,
          canvas.pageHeight() - 2 * pageMarginPoints};
}

double textWidth(const platform::PageCanvas& canvas, std::size_t characters, double size) {
  return static_cast<double>(characters) * canvas.fontMetrics().advance * size;
}

double lineHeight(double size) { return lineSpacing * size; }

// A cp437 line whose top is at `top`, from `left`.
void drawLine(platform::PageCanvas& canvas, const std::string& text, double size, double left,
              double top, double grey = 0) {
  canvas.drawText({left, top + canvas.fontMetrics().boxTop * size}, size,
                  platform::cp437TextToUtf8(text), grey);
}

// A line centred over the text area, made smaller where it would not fit; returns its height.
double drawCentred(platform::PageCanvas& canvas, const std::string& text, double size, double top) {
  const Page area = textArea(canvas);
  const double fitted = std::min(size, area.width / textWidth(canvas, text.size(), 1));
  drawLine(canvas, text, fitted,
           area.left + (area.width - textWidth(canvas, text.size(), fitted)) / 2, top);
  return lineHeight(fitted);
}

// The cp437 text in lines of at most `characters`, broken between words.
std::vector<std::string> wrapped(const std::string& text, std::size_t characters) {
  std::vector<std::string> lines{""};
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > characters)
      lines.emplace_back();
    lines.back() += (lines.back().empty() ? "" : " ") + word;
    start = end + 1;
  }
  return lines;
}

platform::PagePoint cellCentre(const WorksheetGrid& grid, int row, int column) {
  return {grid.left + grid.padding + (column + 0.5) * grid.cellWidth,
          grid.top + grid.padding + (row + 0.5) * grid.cellHeight};
}

void drawFrame(const WorksheetGrid& grid, platform::PageCanvas& canvas) {
  const double line = std::max(0.75, 0.06 * grid.letterSize);
  const double right = grid.left + grid.width(), bottom = grid.top + grid.height();
  canvas.drawLine({grid.left, grid.top}, {right, grid.top}, line);
  canvas.drawLine({right, grid.top}, {right, bottom}, line);
  canvas.drawLine({right, bottom}, {grid.left, bottom}, line);
  canvas.drawLine({grid.left, bottom}, {grid.left, grid.top}, line);
}

// Every letter centred in its cell; on the key the letters of no hidden word lighter. A row at a
// time, so that the canvas can draw the row's letters of each look together.
void drawGrid(const WorksheetPuzzle& puzzle, const WorksheetGrid& grid, bool keyed,
              platform::PageCanvas& canvas) {
  drawFrame(grid, canvas);
  const platform::FontMetrics font = canvas.fontMetrics();
  const double size = grid.letterSize;
  std::vector<std::string> shown(static_cast<std::size_t>(puzzle.columns));
  std::vector<platform::PlacedText> row;
  for (int r = 0; r < puzzle.rows; ++r) {
    row.clear();
    for (int c = 0; c < puzzle.columns; ++c) {
      const char letter = puzzle.letters[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (letter == ' ') continue;
      const bool inWord =
          puzzle.hidden[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != ' ';
      const platform::PagePoint centre = cellCentre(grid, r, c);
      std::string& text = shown[static_cast<std::size_t>(c)];
      text = platform::cp437TextToUtf8(std::string(1, letter));
      row.push_back({{centre.x - font.advance * size / 2,
                      centre.y + (font.boxTop - font.boxHeight / 2) * size},
                     text,
                     keyed && !inWord ? fillerGrey : 0});
    }
    canvas.drawTexts(row, size);
  }
}

double markRadius(const WorksheetPuzzle::Mark& mark, double size) {
  const bool diagonal = mark.firstRow != mark.lastRow && mark.firstColumn != mark.lastColumn;
  return nestedRadius((diagonal ? diagonalMarkRadiusInEms : markRadiusInEms) * size, mark.nesting);
}

void drawMarks(const WorksheetPuzzle& puzzle, const WorksheetGrid& grid,
               platform::PageCanvas& canvas) {
  for (const WorksheetPuzzle::Mark& mark : puzzle.marks) {
    canvas.drawRoundedOutline(cellCentre(grid, mark.firstRow, mark.firstColumn),
                              cellCentre(grid, mark.lastRow, mark.lastColumn),
                              markRadius(mark, grid.letterSize), markLineInEms * grid.letterSize);
  }
}

// One line of the flow below the grid: a row of words, a line of the sentence, or a row of
// writing lines; each is drawn at the top it is given.
struct FlowLine {
  double height;
  std::function<void(platform::PageCanvas&, double top)> draw;
};

std::vector<FlowLine> wordRows(const WorksheetPuzzle& puzzle, const platform::PageCanvas& canvas,
                               double size) {
  const Page area = textArea(canvas);
  std::size_t longest = 1;
  for (const std::string& word : puzzle.words) longest = std::max(longest, word.size());
  const double columnWidth = textWidth(canvas, longest + 3, size);
  const std::size_t columns =
      std::max<std::size_t>(1, static_cast<std::size_t>(area.width / columnWidth));
  const double left =
      area.left +
      (area.width - columnWidth * static_cast<double>(columns) + textWidth(canvas, 3, size)) / 2;
  std::vector<FlowLine> rows;
  for (std::size_t first = 0; first < puzzle.words.size(); first += columns) {
    const std::vector<std::string> row(
        puzzle.words.begin() + static_cast<long>(first),
        puzzle.words.begin() + static_cast<long>(std::min(first + columns, puzzle.words.size())));
    rows.push_back(
        {lineHeight(size), [row, size, left, columnWidth](platform::PageCanvas& c, double top) {
           for (std::size_t i = 0; i < row.size(); ++i)
             drawLine(c, row[i], size, left + columnWidth * static_cast<double>(i), top);
         }});
  }
  return rows;
}

std::vector<FlowLine> sentenceLines(const WorksheetPuzzle& puzzle,
                                    const platform::PageCanvas& canvas, double size) {
  const Page area = textArea(canvas);
  const std::size_t characters =
      std::max<std::size_t>(10, static_cast<std::size_t>(area.width / textWidth(canvas, 1, size)));
  std::vector<FlowLine> lines{{lineHeight(size), [](platform::PageCanvas&, double) {}}};
  for (const std::string& line : wrapped(puzzle.remainingSentence, characters)) {
    lines.push_back({lineHeight(size), [line, size, area](platform::PageCanvas& c, double top) {
                       drawLine(c, line, size, area.left, top);
                     }});
  }
  return lines;
}

// One writing line a message word, as long as the word, side by side as far as they fit.
std::vector<FlowLine> writingLines(const WorksheetPuzzle& puzzle,
                                   const platform::PageCanvas& canvas, double size) {
  const Page area = textArea(canvas);
  const double gap = 2 * size;
  std::vector<std::vector<double>> rows;
  double used = area.width;
  for (const std::string& word : puzzle.messageWords) {
    const double length =
        std::min(area.width, writingLetterInEms * size * static_cast<double>(word.size()));
    if (used + gap + length > area.width) {
      rows.emplace_back();
      used = -gap;
    }
    rows.back().push_back(length);
    used += gap + length;
  }
  std::vector<FlowLine> lines;
  for (const std::vector<double>& row : rows) {
    lines.push_back(
        {2 * lineHeight(size), [row, size, gap, area](platform::PageCanvas& c, double top) {
           double x = area.left;
           const double y = top + 1.7 * size;
           for (double length : row) {
             c.drawLine({x, y}, {x + length, y}, std::max(0.5, 0.05 * size));
             x += length + gap;
           }
         }});
  }
  return lines;
}

std::vector<FlowLine> flowBelowGrid(const WorksheetPuzzle& puzzle,
                                    const platform::PageCanvas& canvas, double size) {
  std::vector<FlowLine> flow = wordRows(puzzle, canvas, size);
  for (auto part : {sentenceLines(puzzle, canvas, size), writingLines(puzzle, canvas, size)})
    flow.insert(flow.end(), part.begin(), part.end());
  return flow;
}

double heightOf(const std::vector<FlowLine>& flow) {
  double height = 0;
  for (const FlowLine& line : flow) height += line.height;
  return height;
}

// The largest word size, in half points, with which the whole flow fits below the grid; the
// smallest allowed when none does. Never larger than the grid's letters unless they are smaller
// than 8 pt.
double wordSize(const WorksheetPuzzle& puzzle, const platform::PageCanvas& canvas, double room,
                double letterSize) {
  const double smallest =
      letterSize >= smallestReadableWordSize ? smallestReadableWordSize : smallestWordSize;
  double size = std::max(smallest, std::min(largestWordSize, letterSize));
  while (size - wordSizeStep >= smallest - 1e-9 &&
         heightOf(flowBelowGrid(puzzle, canvas, size)) > room)
    size -= wordSizeStep;
  return size;
}

std::string titleOf(const WorksheetPuzzle& puzzle) {
  return puzzle.description + "   MAZELOGRAF nr " + puzzle.numberText;
}

}  // namespace

WorksheetPuzzle composeWorksheet(const PageSettings& page, const PuzzleRecord& grid,
                                 const std::string& numberText, const std::string& sentence,
                                 const AnswerKey& key) {
  WorksheetPuzzle puzzle;
  puzzle.numberText = numberText;
  puzzle.description = grid.puzzleSubjectDescription.str();
  puzzle.rows = grid.rows;
  puzzle.columns = grid.columns;
  const auto cellsOf = [&](const std::string& line) {
    std::string cells;
    for (int c = 1; c <= grid.columns; ++c)
      cells += line[static_cast<std::size_t>(gridCharacterOf(page, c, grid.columns))];
    return cells;
  };
  for (int r = 1; r <= grid.rows; ++r) {
    puzzle.letters.push_back(cellsOf(gridRow(page, grid, r, ShownCells::all)));
    puzzle.hidden.push_back(cellsOf(gridRow(page, grid, r, ShownCells::hiddenWords)));
  }
  for (int i = 1; i <= grid.hiddenWordCount; ++i)
    puzzle.words.push_back(grid.hiddenWords[i].text.str());
  puzzle.remainingSentence = sentence;
  for (int i = 1; i <= grid.messageWordCount; ++i)
    puzzle.messageWords.push_back(grid.messageWords[i].str());
  for (int i = 1; i <= grid.hiddenWordCount; ++i) {
    const HiddenWord& word = grid.hiddenWords[i];
    const auto rowOf = [&](int cell) { return (cell - 1) / grid.columns; };
    const auto columnOf = [&](int cell) { return (cell - 1) % grid.columns; };
    puzzle.marks.push_back({rowOf(word.firstCell), columnOf(word.firstCell), rowOf(word.lastCell),
                            columnOf(word.lastCell),
                            key.marks[static_cast<std::size_t>(i - 1)].nesting});
  }
  return puzzle;
}

WorksheetGrid worksheetGrid(const WorksheetPuzzle& puzzle, const platform::PageCanvas& canvas,
                            double top) {
  const Page area = textArea(canvas);
  const double rows = puzzle.rows, columns = puzzle.columns;
  WorksheetGrid grid;
  grid.rows = puzzle.rows;
  grid.columns = puzzle.columns;
  grid.letterSize = std::min(
      {largestLetter, widthShare * area.width / (cellWidthInEms * columns + 2 * paddingInEms),
       heightShare * area.height / (cellHeightInEms * rows + 2 * paddingInEms)});
  grid.cellWidth = cellWidthInEms * grid.letterSize;
  grid.cellHeight = cellHeightInEms * grid.letterSize;
  grid.padding = paddingInEms * grid.letterSize;
  grid.left = area.left + (area.width - grid.width()) / 2;
  grid.top = top;
  return grid;
}

void drawWorksheetPages(const WorksheetPuzzle& puzzle, platform::PageCanvas& canvas) {
  const Page area = textArea(canvas);
  canvas.startPage();
  double top = area.top + drawCentred(canvas, titleOf(puzzle), titleSize, area.top);
  drawLine(canvas, nameAndDate, nameSize, area.left, top + lineHeight(nameSize) / 2);
  top += 2 * lineHeight(nameSize);
  const WorksheetGrid grid = worksheetGrid(puzzle, canvas, top);
  drawGrid(puzzle, grid, false, canvas);
  top = grid.top + grid.height() + lineHeight(nameSize);
  const double size = wordSize(puzzle, canvas, area.bottom() - top, grid.letterSize);
  for (const FlowLine& line : flowBelowGrid(puzzle, canvas, size)) {
    if (top + line.height > area.bottom()) {
      canvas.startPage();
      top = area.top + drawCentred(canvas, "MAZELOGRAF nr " + puzzle.numberText + " (Continued)",
                                   titleSize, area.top);
      top += lineHeight(size);
    }
    line.draw(canvas, top);
    top += line.height;
  }
}

void drawWorksheetKeyPage(const WorksheetPuzzle& puzzle, platform::PageCanvas& canvas) {
  const Page area = textArea(canvas);
  canvas.startPage();
  double top = area.top + drawCentred(canvas, "MAZELOGRAF nr " + puzzle.numberText + ": answer key",
                                      titleSize, area.top);
  top += lineHeight(nameSize);
  const WorksheetGrid grid = worksheetGrid(puzzle, canvas, top);
  drawGrid(puzzle, grid, true, canvas);
  drawMarks(puzzle, grid, canvas);
  top = grid.top + grid.height() + lineHeight(nameSize);
  std::string solution = "The remaining letters are at random.";
  if (!puzzle.messageWords.empty()) {
    solution = "The solution of MAZELOGRAF nr " + puzzle.numberText + " is:";
    for (const std::string& word : puzzle.messageWords) solution += "  " + word;
  }
  const std::size_t characters =
      static_cast<std::size_t>(area.width / textWidth(canvas, 1, nameSize));
  for (const std::string& line : wrapped(solution, characters))
    top += drawCentred(canvas, line, nameSize, top);
}
