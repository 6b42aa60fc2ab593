// The game on the screen puzzle: the cursor keys, marking a word by its first and last letter,
// the stop question and the solution shown at the end.

#include "play/find_words.h"

#include "generator/directions.h"
#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "platform/screen/text_screen.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"

ScreenGame screenGame;

namespace {

int columnOf(int index) { return (index - 1) % generatorState.PuzzleGrid.columns + 1; }
int rowOf(int index) { return (index - 1) / generatorState.PuzzleGrid.columns + 1; }

void addToCell(int index, int amount) {
  generatorState.PuzzleGrid.cells[index] =
      static_cast<std::int16_t>(generatorState.PuzzleGrid.cells[index] + amount);
  drawCell(columnOf(index), rowOf(index));
}

// Keeps one coordinate inside 1 to limit, with a beep for each correction.
std::int16_t heldInside(int value, int limit) {
  if (value >= 1 && value <= limit) return static_cast<std::int16_t>(value);
  beep(settings.beepOn);
  return static_cast<std::int16_t>(value < 1 ? 1 : limit);
}

void moveCursor(int towards) {
  screenGame.x =
      heldInside(screenGame.x + gridSteps[towards].columns, generatorState.PuzzleGrid.columns);
  screenGame.y = heldInside(screenGame.y + gridSteps[towards].rows, generatorState.PuzzleGrid.rows);
}

void jumpTo(int x, int y) {
  screenGame.x = static_cast<std::int16_t>(x);
  screenGame.y = static_cast<std::int16_t>(y);
}

// Colours the letters of every unfound word running from startCell to endCell; true when one did.
bool colourMatchingWords() {
  bool matched = false;
  for (int slot = 1; slot <= generatorState.PuzzleGrid.hiddenWordCount; ++slot) {
    HiddenWord& word = generatorState.PuzzleGrid.hiddenWords[slot];
    if (word.step == 0 || word.firstCell != screenGame.startCell ||
        word.lastCell != screenGame.endCell)
      continue;
    int index = word.firstCell;
    for (std::size_t letter = 0; letter < word.text.size(); ++letter, index += word.step) {
      // Letters already found through a crossing word keep their value.
      if (generatorState.PuzzleGrid.cells[index] < 91) addToCell(index, foundMark);
    }
    --screenGame.wordsLeft;
    word.step = 0;
    matched = true;
  }
  return matched;
}

// Enter on the cursor cell (px, py), which carries the cursor mark. The second Enter takes that
// mark off before it colours a word, so that the last letter is coloured too; it returns true
// then, and the mark must not be taken off a second time.
bool markCell(int px, int py) {
  ++screenGame.stage;
  if (screenGame.stage == 1) {
    screenGame.startCell = static_cast<std::int16_t>(cellIndex(px, py));
    generatorState.PuzzleGrid.cells[screenGame.startCell] = static_cast<std::int16_t>(
        generatorState.PuzzleGrid.cells[screenGame.startCell] + cursorMark);
    return false;
  }
  addToCell(screenGame.startCell, -cursorMark);
  screenGame.endCell = static_cast<std::int16_t>(cellIndex(px, py));
  addToCell(screenGame.endCell, -cursorMark);
  if (!colourMatchingWords()) screenGame.endCell = screenGame.startCell;
  screenGame.stage = 0;
  jumpTo(columnOf(screenGame.endCell), rowOf(screenGame.endCell));
  return true;
}

// Acts on one key; returns true when the cursor mark has been taken off already.
bool actOnKey(unsigned char code, int px, int py) {
  switch (code) {
    case key::enter:
      return markCell(px, py);
    case key::escape:
      askStop();
      break;
    case key::f1:
      showWordList();
      break;
    case key::home:
      moveCursor(direction::upLeft);
      break;
    case key::up:
      moveCursor(direction::up);
      break;
    case key::pageUp:
      moveCursor(direction::upRight);
      break;
    case key::left:
      moveCursor(direction::left);
      break;
    case key::right:
      moveCursor(direction::right);
      break;
    case key::end:
      moveCursor(direction::downLeft);
      break;
    case key::down:
      moveCursor(direction::down);
      break;
    case key::pageDown:
      moveCursor(direction::downRight);
      break;
    case key::ctrlEnd:
      jumpTo(1, generatorState.PuzzleGrid.rows);
      break;
    case key::ctrlPageDown:
      jumpTo(generatorState.PuzzleGrid.columns, generatorState.PuzzleGrid.rows);
      break;
    case key::ctrlHome:
      jumpTo(1, 1);
      break;
    case static_cast<unsigned char>(key::ctrlPageUp):
      jumpTo(generatorState.PuzzleGrid.columns, 1);
      break;
    default:
      beep(settings.beepOn);
      break;
  }
  return false;
}

void playOneKey() {
  useColours(settings.textColours);
  const int px = screenGame.x;
  const int py = screenGame.y;
  addToCell(cellIndex(px, py), cursorMark);
  const bool cursorTakenOff = actOnKey(static_cast<unsigned char>(waitKey()), px, py);
  if (!cursorTakenOff) addToCell(cellIndex(px, py), -cursorMark);
}

// The solution: the message letters alone when the free cells spell words, else the hidden words.
void showSolution() {
  // A start mark left by a stop must not hide or colour its letter in the solution.
  if (screenGame.stage == 1) {
    generatorState.PuzzleGrid.cells[screenGame.startCell] = static_cast<std::int16_t>(
        generatorState.PuzzleGrid.cells[screenGame.startCell] - cursorMark);
  }
  const bool showMessage = generatorState.PuzzleGrid.messageWordCount != 0;
  for (int index = 1; index <= generatorState.PuzzleGrid.cellCount; ++index) {
    std::int16_t& cell = generatorState.PuzzleGrid.cells[index];
    const bool filler = isFiller(cell);
    if (showMessage) {
      cell = filler ? static_cast<std::int16_t>(cell + cursorMark) : hiddenBlank;
    } else if (filler) {
      cell = hiddenBlank;
    }
  }
  drawAllCells();
}

// The solution stays until one key press, read from the keyboard itself and so kept out of the
// key log; a key without a character comes in two halves, both taken here.
void waitForKeyPress() {
  if (readKeyDirect() == 0) readKeyDirect();
}

}  // namespace

void findWords() {
  screenGame = ScreenGame{};
  screenGame.wordsLeft = generatorState.PuzzleGrid.hiddenWordCount;
  do {
    playOneKey();
  } while (screenGame.wordsLeft > 0);
  showSolution();
  waitForKeyPress();
  closeWindow();
  closeWindow();
}

void askStop() {
  openWindow({15, 11, 65, 19, 1, " STOP FINDING MORE HIDDEN WORDS. ",
              " Do you want to stop with this MAZELOGRAF ? "});
  platform::gotoXY(18, 2);
  platform::writeText("Enter 'Y' to quit.");
  const char answer = waitKey();
  if (answer == 'Y' || answer == 'y') screenGame.wordsLeft = 0;
  closeWindow();
}
