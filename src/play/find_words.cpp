// The game on the screen puzzle: the cursor keys, marking a word by its first and last letter,
// the stop question and the solution shown at the end.

#include "play/find_words.h"

#include "generator/directions.h"
#include "generator/puzzle.h"
#include "platform/screen/text_screen.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"

namespace {

platform::AlphabetId alphabetIn(const Game& game) { return game.PuzzleGrid.alphabet; }
std::int16_t foundMarkIn(const Game& game) { return foundMarkOf(alphabetIn(game)); }
std::int16_t cursorMarkIn(const Game& game) { return cursorMarkOf(alphabetIn(game)); }

int columnOf(Game& game, int index) { return (index - 1) % game.PuzzleGrid.columns + 1; }
int rowOf(Game& game, int index) { return (index - 1) / game.PuzzleGrid.columns + 1; }

void addToCell(Game& game, int index, int amount) {
  game.PuzzleGrid.cells[index] = static_cast<std::int16_t>(game.PuzzleGrid.cells[index] + amount);
  drawCell(game.PuzzleGrid, columnOf(game, index), rowOf(game, index));
}

// Keeps one coordinate inside 1 to limit, with a beep for each correction.
std::int16_t heldInside(int value, int limit) {
  if (value >= 1 && value <= limit) return static_cast<std::int16_t>(value);
  beep(settings.beepOn);
  return static_cast<std::int16_t>(value < 1 ? 1 : limit);
}

void moveCursor(Game& game, int towards) {
  game.screenGame.x =
      heldInside(game.screenGame.x + gridSteps[towards].columns, game.PuzzleGrid.columns);
  game.screenGame.y = heldInside(game.screenGame.y + gridSteps[towards].rows, game.PuzzleGrid.rows);
}

void jumpTo(Game& game, int x, int y) {
  game.screenGame.x = static_cast<std::int16_t>(x);
  game.screenGame.y = static_cast<std::int16_t>(y);
}

// Colours the letters of every unfound word running from startCell to endCell; true when one did.
bool colourMatchingWords(Game& game) {
  bool matched = false;
  for (int slot = 1; slot <= game.PuzzleGrid.hiddenWordCount; ++slot) {
    HiddenWord& word = game.PuzzleGrid.hiddenWords[slot];
    if (word.step == 0 || word.firstCell != game.screenGame.startCell ||
        word.lastCell != game.screenGame.endCell)
      continue;
    int index = word.firstCell;
    for (std::size_t letter = 0; letter < word.text.size(); ++letter, index += word.step) {
      // Letters already found through a crossing word keep their value.
      if (takesFoundMark(alphabetIn(game), game.PuzzleGrid.cells[index]))
        addToCell(game, index, foundMarkIn(game));
    }
    --game.screenGame.wordsLeft;
    word.step = 0;
    matched = true;
  }
  return matched;
}

// Enter on the cursor cell (px, py), which carries the cursor mark. The second Enter takes that
// mark off before it colours a word, so that the last letter is coloured too; it returns true
// then, and the mark must not be taken off a second time.
bool markCell(Game& game, int px, int py) {
  ++game.screenGame.stage;
  if (game.screenGame.stage == 1) {
    game.screenGame.startCell = static_cast<std::int16_t>(cellIndex(game.PuzzleGrid, px, py));
    game.PuzzleGrid.cells[game.screenGame.startCell] = static_cast<std::int16_t>(
        game.PuzzleGrid.cells[game.screenGame.startCell] + cursorMarkIn(game));
    return false;
  }
  addToCell(game, game.screenGame.startCell, -cursorMarkIn(game));
  game.screenGame.endCell = static_cast<std::int16_t>(cellIndex(game.PuzzleGrid, px, py));
  addToCell(game, game.screenGame.endCell, -cursorMarkIn(game));
  if (!colourMatchingWords(game)) game.screenGame.endCell = game.screenGame.startCell;
  game.screenGame.stage = 0;
  jumpTo(game, columnOf(game, game.screenGame.endCell), rowOf(game, game.screenGame.endCell));
  return true;
}

// Acts on one key; returns true when the cursor mark has been taken off already.
bool actOnKey(Game& game, unsigned char code, int px, int py) {
  switch (code) {
    case key::enter:
      return markCell(game, px, py);
    case key::escape:
      askStop(game);
      break;
    case key::f1:
      showWordList(game);
      break;
    case key::home:
      moveCursor(game, direction::upLeft);
      break;
    case key::up:
      moveCursor(game, direction::up);
      break;
    case key::pageUp:
      moveCursor(game, direction::upRight);
      break;
    case key::left:
      moveCursor(game, direction::left);
      break;
    case key::right:
      moveCursor(game, direction::right);
      break;
    case key::end:
      moveCursor(game, direction::downLeft);
      break;
    case key::down:
      moveCursor(game, direction::down);
      break;
    case key::pageDown:
      moveCursor(game, direction::downRight);
      break;
    case key::ctrlEnd:
      jumpTo(game, 1, game.PuzzleGrid.rows);
      break;
    case key::ctrlPageDown:
      jumpTo(game, game.PuzzleGrid.columns, game.PuzzleGrid.rows);
      break;
    case key::ctrlHome:
      jumpTo(game, 1, 1);
      break;
    case static_cast<unsigned char>(key::ctrlPageUp):
      jumpTo(game, game.PuzzleGrid.columns, 1);
      break;
    default:
      beep(settings.beepOn);
      break;
  }
  return false;
}

void playOneKey(Game& game) {
  useColours(settings.textColours);
  const int px = game.screenGame.x;
  const int py = game.screenGame.y;
  addToCell(game, cellIndex(game.PuzzleGrid, px, py), cursorMarkIn(game));
  const bool cursorTakenOff = actOnKey(game, static_cast<unsigned char>(waitKey()), px, py);
  if (!cursorTakenOff) addToCell(game, cellIndex(game.PuzzleGrid, px, py), -cursorMarkIn(game));
}

// The solution: the message letters alone when the free cells spell words, else the hidden words.
void showSolution(Game& game) {
  // A start mark left by a stop must not hide or colour its letter in the solution.
  if (game.screenGame.stage == 1) {
    game.PuzzleGrid.cells[game.screenGame.startCell] = static_cast<std::int16_t>(
        game.PuzzleGrid.cells[game.screenGame.startCell] - cursorMarkIn(game));
  }
  const bool showMessage = game.PuzzleGrid.messageWordCount != 0;
  for (int index = 1; index <= game.PuzzleGrid.cellCount; ++index) {
    std::int16_t& cell = game.PuzzleGrid.cells[index];
    const bool filler = isFiller(alphabetIn(game), cell);
    if (showMessage) {
      cell = filler ? static_cast<std::int16_t>(cell + cursorMarkIn(game)) : hiddenBlank;
    } else if (filler) {
      cell = hiddenBlank;
    }
  }
  drawAllCells(game.PuzzleGrid);
}

// The solution stays until one key press, read from the keyboard itself and so kept out of the
// key log; a key without a character comes in two halves, both taken here.
void waitForKeyPress() {
  if (readKeyDirect() == 0) readKeyDirect();
}

}  // namespace

void findWords(Game& game) {
  game.screenGame = ScreenGame{};
  game.screenGame.wordsLeft = game.PuzzleGrid.hiddenWordCount;
  do {
    playOneKey(game);
  } while (game.screenGame.wordsLeft > 0);
  showSolution(game);
  waitForKeyPress();
  closeWindow();
  closeWindow();
}

void askStop(Game& game) {
  openWindow({15, 11, 65, 19, 1, " STOP FINDING MORE HIDDEN WORDS. ",
              " Do you want to stop with this MAZELOGRAF ? "});
  platform::gotoXY(18, 2);
  platform::writeText("Enter 'Y' to quit.");
  const char answer = waitKey();
  if (answer == 'Y' || answer == 'y') game.screenGame.wordsLeft = 0;
  closeWindow();
}
