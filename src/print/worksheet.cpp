#include "print/worksheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "generator/puzzle.h"
#include "platform/text/alphabets.h"
#include "platform/text/utf8.h"
#include "print/grid_lines.h"
#include "print/pdf_pages.h"

namespace {

constexpr double titleSize = 16;
constexpr double nameSize = 12;
constexpr double lineSpacing = 1.35;  // a line's height in its letter size
constexpr double largestLetter = 24;
constexpr double widthShare = 0.9;
constexpr double heightShare = 2.0 / 3.0;
// Square cells, so that the diagonals run at 45 degrees.
constexpr double cellInEms = 1.4;
constexpr double paddingInEms = 0.4;
constexpr double largestWordSize = 14;
constexpr double smallestReadableWordSize = 11;
constexpr double smallestWordSize = 8;
constexpr double wordSizeStep = 0.5;
constexpr double writingLetterInEms = 1.2;  // the room a letter of a message word gets
constexpr double fillerGrey = 0.55;
// Rows lie 1.4 em apart: outlines of 0.95 em across on rows and columns.
constexpr double markRadiusInEms = 0.45;
// The smallest the grid's letters are made so that the rest fits the first page with them.
constexpr double smallestSharedLetter = 12;
// The smallest writing size of the message words' lines, when they are made to fit the first page.
constexpr double smallestWritingSize = 6;
// A blank long enough for a young child's hand: 6 cm.
constexpr double blankPoints = 6.0 * 72.0 / 2.54;

struct Page {
  double left, top, width, height;
  double bottom() const { return top + height; }
};

// Where the grid lies and how large its letters are.
struct WorksheetGrid {
  double letterSize = 0;
  double left = 0, top = 0;  // the frame's top-left corner
  double cellWidth = 0, cellHeight = 0;
  double padding = 0;  // between the frame and the cells
  double width() const { return 2 * padding + cellWidth * columns; }
  double height() const { return 2 * padding + cellHeight * rows; }
  int rows = 0, columns = 0;
};

Page textArea(const platform::PageCanvas& canvas) {
  return {pageMarginPoints, pageMarginPoints, canvas.pageWidth() - 2 * pageMarginPoints,
          canvas.pageHeight() - 2 * pageMarginPoints};
}

double textWidth(const platform::PageCanvas& canvas, std::size_t characters, double size) {
  return static_cast<double>(characters) * canvas.fontMetrics().advance * size;
}

double lineHeight(double size) { return lineSpacing * size; }

// The characters of a UTF-8 text: its bytes that do not continue one.
std::size_t characterCount(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A line whose top is at `top`, from `left`.
void drawLine(platform::PageCanvas& canvas, const std::string& text, double size, double left,
              double top, double grey = 0) {
  canvas.drawText({left, top + canvas.fontMetrics().boxTop * size}, size, text, grey);
}

// A line centred over the area (the text area unless given), made smaller where it would not fit;
// returns its height.
double drawCentred(platform::PageCanvas& canvas, const std::string& text, double size, double top,
                   std::optional<Page> within = std::nullopt) {
  const Page area = within.value_or(textArea(canvas));
  const std::size_t characters = characterCount(text);
  const double fitted = std::min(size, area.width / textWidth(canvas, characters, 1));
  drawLine(canvas, text, fitted,
           area.left + (area.width - textWidth(canvas, characters, fitted)) / 2, top);
  return lineHeight(fitted);
}

// The text in lines of at most `characters`, broken between words.
std::vector<std::string> wrapped(const std::string& text, std::size_t characters) {
  std::vector<std::string> lines{""};
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (!lines.back().empty() &&
        characterCount(lines.back()) + 1 + characterCount(word) > characters)
      lines.emplace_back();
    lines.back() += (lines.back().empty() ? "" : " ") + word;
    start = end + 1;
  }
  return lines;
}

// "Name:" and "Date:" with a blank of at least 6 cm after each, on one line where both fit and
// the name's blank then as long as the line allows; else on two lines. Returns its height.
bool nameAndDateOnOneLine(const platform::PageCanvas& canvas) {
  return textWidth(canvas, 6, nameSize) + textWidth(canvas, 8, nameSize) + 2 * blankPoints <=
         textArea(canvas).width;
}

double nameAndDateHeight(const platform::PageCanvas& canvas) {
  return (nameAndDateOnOneLine(canvas) ? 1.5 : 3.25) * lineHeight(nameSize);
}

double drawNameAndDate(platform::PageCanvas& canvas, double top) {
  const Page area = textArea(canvas);
  const double lineWidth = 0.75;
  const double name = textWidth(canvas, 6, nameSize), date = textWidth(canvas, 8, nameSize);
  const double baseline = top + canvas.fontMetrics().boxTop * nameSize;
  const bool oneLine = nameAndDateOnOneLine(canvas);
  drawLine(canvas, "Name:", nameSize, area.left, top);
  const double nameEnd = area.left + area.width - (oneLine ? date + blankPoints : 0);
  canvas.drawLine({area.left + name, baseline}, {nameEnd, baseline}, lineWidth);
  const double dateLeft = oneLine ? nameEnd + textWidth(canvas, 2, nameSize) : area.left;
  const double dateTop = oneLine ? top : top + 1.75 * lineHeight(nameSize);
  drawLine(canvas, "Date:", nameSize, dateLeft, dateTop);
  const double dateBaseline = dateTop + canvas.fontMetrics().boxTop * nameSize;
  const double blankLeft = dateLeft + textWidth(canvas, 6, nameSize);
  canvas.drawLine({blankLeft, dateBaseline}, {blankLeft + blankPoints, dateBaseline}, lineWidth);
  return nameAndDateHeight(canvas);
}

// Rows and columns count from 0 here. Letters and outlines both take their place from this point,
// which keeps them aligned.
platform::PagePoint cellCentre(const WorksheetGrid& grid, int row, int column) {
  return {grid.left + grid.padding + (column + 0.5) * grid.cellWidth,
          grid.top + grid.padding + (row + 0.5) * grid.cellHeight};
}

void drawFrame(const WorksheetGrid& grid, platform::PageCanvas& canvas) {
  // The frame grows with the letters but never gets thinner than 0.75: letters of 10 points would
  // give 0.6, letters of 24 give 1.44.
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
      const char32_t letter =
          puzzle.letters[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (letter == U' ') continue;
      const bool inWord =
          puzzle.hidden[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != U' ';
      const platform::PagePoint centre = cellCentre(grid, r, c);
      std::string& text = shown[static_cast<std::size_t>(c)];
      text = platform::utf8Of(std::u32string_view(&letter, 1));
      row.push_back({{centre.x - font.advance * size / 2,
                      centre.y + (font.boxTop - font.boxHeight / 2) * size},
                     text,
                     keyed && !inWord ? fillerGrey : 0});
    }
    canvas.drawTexts(row, size);
  }
}

// Diagonals through neighbouring cells of 1.5 by 1.25 em lie only about 0.96 em apart, against
// 1.25 em for rows, so diagonal words take a radius of their own.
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
  // Called after the function that built it has returned, so it must hold copies of its values,
  // not references.
  std::function<void(platform::PageCanvas&, double top)> draw;
};

std::vector<FlowLine> wordRows(const WorksheetPuzzle& puzzle, const platform::PageCanvas& canvas,
                               double size) {
  const Page area = textArea(canvas);
  std::size_t longest = 1;
  for (const std::string& word : puzzle.words) longest = std::max(longest, characterCount(word));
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
  // The first entry draws nothing; its height separates the sentence from the words above it.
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
        std::min(area.width, writingLetterInEms * size * static_cast<double>(characterCount(word)));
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

// The line that names the directions, when the words do not take all eight.
std::vector<FlowLine> directionLine(const WorksheetPuzzle& puzzle,
                                    const platform::PageCanvas& canvas, double size) {
  const std::string line = directionsSentence(puzzle.directions);
  if (line.empty()) return {};
  const Page area = textArea(canvas);
  const std::size_t characters = characterCount(line);
  const double fitted = std::min(size, area.width / textWidth(canvas, characters, 1));
  return {{lineHeight(size),
           [line, fitted, area](platform::PageCanvas& c, double top) {
             c.drawText({area.left, top + c.fontMetrics().boxTop * fitted}, fitted, line, 0);
           }},
          {lineHeight(size) / 2, [](platform::PageCanvas&, double) {}}};
}

// The directions, the words and the sentence.
std::vector<FlowLine> flowAboveWriting(const WorksheetPuzzle& puzzle,
                                       const platform::PageCanvas& canvas, double size) {
  std::vector<FlowLine> flow = directionLine(puzzle, canvas, size);
  for (auto part : {wordRows(puzzle, canvas, size), sentenceLines(puzzle, canvas, size)})
    flow.insert(flow.end(), part.begin(), part.end());
  return flow;
}

std::vector<FlowLine> flowBelowGrid(const WorksheetPuzzle& puzzle,
                                    const platform::PageCanvas& canvas, double size,
                                    double writingSize) {
  std::vector<FlowLine> flow = flowAboveWriting(puzzle, canvas, size);
  const std::vector<FlowLine> writing = writingLines(puzzle, canvas, writingSize);
  flow.insert(flow.end(), writing.begin(), writing.end());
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
         heightOf(flowBelowGrid(puzzle, canvas, size, size)) > room)
    size -= wordSizeStep;
  return size;
}

// The writing lines' size: the words' own, or smaller where only the writing lines would spill
// onto a page of their own and smaller ones fit the first page.
double writingSize(const WorksheetPuzzle& puzzle, const platform::PageCanvas& canvas, double room,
                   double size) {
  if (heightOf(flowBelowGrid(puzzle, canvas, size, size)) <= room) return size;
  const double above = heightOf(flowAboveWriting(puzzle, canvas, size));
  if (above > room) return size;
  for (double smaller = size - wordSizeStep; smaller >= smallestWritingSize - 1e-9;
       smaller -= wordSizeStep) {
    if (above + heightOf(writingLines(puzzle, canvas, smaller)) <= room) return smaller;
  }
  return size;
}

constexpr std::array<std::string_view, directionCount + 1> arrows = {
    "", "\u2192", "\u2198", "\u2193", "\u2199", "\u2190", "\u2196", "\u2191", "\u2197"};

std::string titleOf(const WorksheetPuzzle& puzzle) {
  return puzzle.description + "   MAZELOGRAF nr " + puzzle.numberText;
}

}  // namespace

std::string directionsSentence(DirectionSet directions) {
  if (directions == allDirections) return "";
  std::vector<std::string_view> named;
  for (int direction = 1; direction <= directionCount; ++direction)
    if (allows(directions, direction)) named.push_back(arrows[static_cast<std::size_t>(direction)]);
  std::string sentence = "Words run ";
  for (std::size_t i = 0; i < named.size(); ++i) {
    if (i > 0) sentence += i + 1 == named.size() ? " and " : ", ";
    sentence += named[i];
  }
  return sentence + ".";
}

WorksheetPuzzle composeWorksheet(const PageSettings& page, const PuzzleRecord& grid,
                                 const std::string& numberText, const std::string& sentence,
                                 const AnswerKey& key) {
  WorksheetPuzzle puzzle;
  puzzle.numberText = numberText;
  const auto utf8 = [&](std::string_view text) {
    return platform::textToUtf8(grid.alphabet, text);
  };
  puzzle.description = utf8(grid.puzzleSubjectDescription);
  puzzle.rows = grid.rows;
  puzzle.columns = grid.columns;
  puzzle.directions = grid.rules.directions;
  const auto cellsOf = [&](const PrintedLine& line) {
    PrintedLine cells;
    for (int c = 1; c <= grid.columns; ++c)
      cells += line[static_cast<std::size_t>(gridCharacterOf(page, c, grid.columns))];
    return cells;
  };
  for (int r = 1; r <= grid.rows; ++r) {
    puzzle.letters.push_back(cellsOf(gridRow(page, grid, r, ShownCells::all)));
    puzzle.hidden.push_back(cellsOf(gridRow(page, grid, r, ShownCells::hiddenWords)));
  }
  for (int i = 1; i <= grid.hiddenWordCount; ++i)
    puzzle.words.push_back(utf8(grid.hiddenWords[i].text));
  puzzle.remainingSentence = utf8(sentence);
  for (int i = 1; i <= grid.messageWordCount; ++i)
    puzzle.messageWords.push_back(utf8(grid.messageWords[i]));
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

namespace {

// The grid as large as fits `width` by `height` (24 pt letters at most), centred across the area
// from its top.
WorksheetGrid fittedGrid(const WorksheetPuzzle& puzzle, const Page& area, double top, double width,
                         double height) {
  WorksheetGrid grid;
  grid.rows = puzzle.rows;
  grid.columns = puzzle.columns;
  grid.letterSize =
      std::min({largestLetter, width / (cellInEms * puzzle.columns + 2 * paddingInEms),
                height / (cellInEms * puzzle.rows + 2 * paddingInEms)});
  grid.cellWidth = cellInEms * grid.letterSize;
  grid.cellHeight = cellInEms * grid.letterSize;
  grid.padding = paddingInEms * grid.letterSize;
  grid.left = area.left + (area.width - grid.width()) / 2;
  grid.top = top;
  return grid;
}

std::string solutionOf(const WorksheetPuzzle& puzzle) {
  if (puzzle.messageWords.empty()) return "The remaining letters are at random.";
  std::string solution = "The solution of MAZELOGRAF nr " + puzzle.numberText + " is:";
  for (const std::string& word : puzzle.messageWords) solution += "  " + word;
  return solution;
}

std::string keyTitleOf(const WorksheetPuzzle& puzzle) {
  return "MAZELOGRAF nr " + puzzle.numberText + ": answer key";
}

}  // namespace

namespace {

// The grid of the pupil's page and of the key page, with its letters at most `largest`.
WorksheetGrid worksheetGrid(const WorksheetPuzzle& puzzle, const platform::PageCanvas& canvas,
                            double top, double largest) {
  const Page area = textArea(canvas);
  const double shown = std::min(
      largest,
      fittedGrid(puzzle, area, top, widthShare * area.width, heightShare * area.height).letterSize);
  return fittedGrid(puzzle, area, top, shown * (cellInEms * puzzle.columns + 2 * paddingInEms),
                    shown * (cellInEms * puzzle.rows + 2 * paddingInEms));
}

double titleHeight(const platform::PageCanvas& canvas, const std::string& title) {
  return lineHeight(
      std::min(titleSize, textArea(canvas).width / textWidth(canvas, characterCount(title), 1)));
}

double pupilsGridTop(const WorksheetPuzzle& puzzle, const platform::PageCanvas& canvas) {
  return textArea(canvas).top + titleHeight(canvas, titleOf(puzzle)) + lineHeight(nameSize) / 2 +
         nameAndDateHeight(canvas);
}

// The word and writing sizes of what follows the grid in `room`.
struct FlowSizes {
  double words, writing;
};

FlowSizes flowSizes(const WorksheetPuzzle& puzzle, const platform::PageCanvas& canvas, double room,
                    double letterSize) {
  const double words = wordSize(puzzle, canvas, room, letterSize);
  return {words, writingSize(puzzle, canvas, room, words)};
}

double roomBelow(const WorksheetGrid& grid, const platform::PageCanvas& canvas) {
  return textArea(canvas).bottom() - (grid.top + grid.height() + lineHeight(nameSize));
}

// The grid's letters as large as the page allows; smaller, down to smallestSharedLetter, where
// the words, the sentence and the writing lines then fit below the grid on the first page.
double pupilsLetterSize(const WorksheetPuzzle& puzzle, const platform::PageCanvas& canvas) {
  const double top = pupilsGridTop(puzzle, canvas);
  const double largest = worksheetGrid(puzzle, canvas, top, largestLetter).letterSize;
  for (double letters = largest; letters >= smallestSharedLetter - 1e-9; letters -= wordSizeStep) {
    const WorksheetGrid grid = worksheetGrid(puzzle, canvas, top, letters);
    const double room = roomBelow(grid, canvas);
    const FlowSizes sizes = flowSizes(puzzle, canvas, room, letters);
    if (heightOf(flowBelowGrid(puzzle, canvas, sizes.words, sizes.writing)) <= room) return letters;
  }
  return largest;
}

}  // namespace

void drawWorksheetPages(const WorksheetPuzzle& puzzle, platform::PageCanvas& canvas) {
  const Page area = textArea(canvas);
  canvas.startPage();
  double top = area.top + drawCentred(canvas, titleOf(puzzle), titleSize, area.top);
  top += lineHeight(nameSize) / 2;
  top += drawNameAndDate(canvas, top);
  const WorksheetGrid grid = worksheetGrid(puzzle, canvas, top, pupilsLetterSize(puzzle, canvas));
  drawGrid(puzzle, grid, false, canvas);
  const FlowSizes sizes = flowSizes(puzzle, canvas, roomBelow(grid, canvas), grid.letterSize);
  const double size = sizes.words;
  top = grid.top + grid.height() + lineHeight(nameSize);
  for (const FlowLine& line : flowBelowGrid(puzzle, canvas, size, sizes.writing)) {
    if (top + line.height > area.bottom()) {
      canvas.startPage();
      top = area.top + drawCentred(canvas, "MAZELOGRAF nr " + puzzle.numberText + " (Continued)",
                                   titleSize, area.top);
      top += lineHeight(nameSize) / 2;
      top += drawNameAndDate(canvas, top) + lineHeight(size);
    }
    line.draw(canvas, top);
    top += line.height;
  }
}

void drawWorksheetKeyPage(const WorksheetPuzzle& puzzle, platform::PageCanvas& canvas) {
  const Page area = textArea(canvas);
  canvas.startPage();
  double top = area.top + drawCentred(canvas, keyTitleOf(puzzle), titleSize, area.top);
  top += lineHeight(nameSize);
  // At the scale of the pupil's page.
  const WorksheetGrid grid = worksheetGrid(puzzle, canvas, top, pupilsLetterSize(puzzle, canvas));
  drawGrid(puzzle, grid, true, canvas);
  drawMarks(puzzle, grid, canvas);
  top = grid.top + grid.height() + lineHeight(nameSize);
  const std::size_t characters =
      static_cast<std::size_t>(area.width / textWidth(canvas, 1, nameSize));
  for (const std::string& line : wrapped(solutionOf(puzzle), characters))
    top += drawCentred(canvas, line, nameSize, top);
}

void drawWorksheetKeyIn(const WorksheetPuzzle& puzzle, platform::PageCanvas& canvas,
                        platform::PageArea within) {
  const Page area{within.left, within.top, within.width, within.height};
  // Texts a little smaller where the area is small, as on A5.
  const double size = std::min(nameSize, area.height / 25);
  double top = area.top +
               drawCentred(canvas, keyTitleOf(puzzle), size * titleSize / nameSize, area.top, area);
  top += lineHeight(size) / 2;
  const std::size_t characters =
      std::max<std::size_t>(10, static_cast<std::size_t>(area.width / textWidth(canvas, 1, size)));
  const std::vector<std::string> solution = wrapped(solutionOf(puzzle), characters);
  const double below = (static_cast<double>(solution.size()) + 0.5) * lineHeight(size);
  const WorksheetGrid grid = fittedGrid(puzzle, area, top, area.width, area.bottom() - top - below);
  drawGrid(puzzle, grid, true, canvas);
  drawMarks(puzzle, grid, canvas);
  top = grid.top + grid.height() + lineHeight(size) / 2;
  for (const std::string& line : solution) top += drawCentred(canvas, line, size, top, area);
}
