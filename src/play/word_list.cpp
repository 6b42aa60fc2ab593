// The F1 window of the screen puzzle: every hidden word in columns, the found ones highlighted,
// scrolled with the cursor keys when the list is taller than the screen.

#include <algorithm>
#include <cstdio>
#include <string>

#include "generator/puzzle.h"
#include "platform/screen/text_screen.h"
#include "play/find_words.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/subject_text.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"

namespace {

// List lines that fit on the screen at once.
constexpr int maxVisibleLines = 19;

// Lines firstShown to lastShown of the list, both counted from 1 and inclusive, are on the screen.
// Scrolling moves the two together, so their distance stays as showWordList set it.
struct ListView {
  WordListLayout layout;
  int visible = 0;
  int firstShown = 1;
  int lastShown = 0;
};

void writeListLine(const Game& game, const ListView& view, int listLine, int textRow) {
  const int width = storageState.effectiveMaxWordLength;
  platform::gotoXY(view.layout.leftColumn, textRow);
  for (int c = 0; c < view.layout.perRow; ++c) {
    const int slot = view.layout.listRows * c + listLine;
    std::string text;
    bool found = false;
    if (slot <= game.PuzzleGrid.hiddenWordCount) {
      const HiddenWord& word = game.PuzzleGrid.hiddenWords[slot];
      text = word.text.view();
      // colourMatchingWords in the game sets step to 0 once a word is found.
      found = word.step == 0 && !word.text.empty();
    }
    // Padding to the full width, even where there is no word, keeps the columns aligned and
    // overwrites what the row held before.
    text.resize(static_cast<std::size_t>(width), ' ');
    useColours(found ? settings.headingColours : settings.textColours);
    writeSubjectText(text, game.PuzzleGrid.alphabet);
    useColours(settings.textColours);
    platform::writeChar(' ');
  }
}

void scrollDown(const Game& game, ListView& view) {
  // A list that fits has lastShown equal to listRows from the start, so it never scrolls.
  if (view.lastShown >= view.layout.listRows) return;
  ++view.firstShown;
  ++view.lastShown;
  // The line feed on the bottom row moves the text up by one, which frees that row for the new
  // line.
  platform::gotoXY(1, view.visible);
  platform::writeChar('\n');
  writeListLine(game, view, view.lastShown, view.visible);
}

void scrollUp(const Game& game, ListView& view) {
  if (view.firstShown <= 1) return;
  --view.firstShown;
  --view.lastShown;
  platform::insertLine();
  writeListLine(game, view, view.firstShown, 1);
}

void openListWindow(const Game& game, ListView& view) {
  const int listRows = view.layout.listRows;
  const std::string footer = listRows > maxVisibleLines
                                 ? "Use Crsr-Up and Crsr-Dn to scroll the windoww."
                                 : "Hit ENTER to return.";
  int top = 1;
  int bottom = platform::screenRowCount;
  view.visible = maxVisibleLines;
  if (listRows < maxVisibleLines) {
    // A short list gets a window of at least 3 lines, centred: 7 lines give top 1 + 12 / 2 = 7 and
    // bottom 7 + 5 + 7 = 19.
    view.visible = std::max(listRows, 3);
    top = 1 + (maxVisibleLines - view.visible) / 2;
    bottom = top + 5 + view.visible;
  }
  openWindow(
      {1, top, settings.screenWidth, bottom, 2, wordListTitle(game.screenGame.wordsLeft), footer});
}

}  // namespace

std::string wordListTitle(int wordsLeft) {
  char count[16];
  std::snprintf(count, sizeof count, "%3d", wordsLeft);
  return std::string("STILL ") + count + " WORD" + (wordsLeft > 1 ? "S" : "") + " TO FIND.";
}

// For length 12, 7 words and width 80, perRow is 76 / 14 = 5, listRows 2 and leftColumn (76 - 65)
// / 2 + 1 = 6. The length must leave perRow at 1 or more, since the count is divided by it.
WordListLayout wordListLayoutFor(int maxWordLength, int hiddenWordCount, int screenWidth) {
  WordListLayout layout;
  layout.perRow = (screenWidth - 4) / (maxWordLength + 2);
  layout.listRows = hiddenWordCount / layout.perRow + (hiddenWordCount % layout.perRow ? 1 : 0);
  layout.leftColumn = (screenWidth - 4 - (maxWordLength + 1) * layout.perRow) / 2 + 1;
  return layout;
}

// The game is only read here, so a start letter marked before F1 still counts afterwards.
void showWordList(const Game& game) {
  useColours(settings.textColours);
  ListView view;
  view.layout = wordListLayoutFor(storageState.effectiveMaxWordLength,
                                  game.PuzzleGrid.hiddenWordCount, settings.screenWidth);
  openListWindow(game, view);
  // The window may have more rows than the list has lines, as with 1 or 2 lines in a window of 3.
  view.lastShown = std::min(view.layout.listRows, view.visible);
  for (int line = 1; line <= view.lastShown; ++line) writeListLine(game, view, line, line);
  for (;;) {
    const char code = waitKey();
    if (code == key::enter || code == key::escape || code == key::f1) break;
    if (code == key::down) {
      scrollDown(game, view);
    } else if (code == key::up) {
      scrollUp(game, view);
    } else {
      beep(settings.beepOn);
    }
  }
  useColours(settings.textColours);
  closeWindow();
}
