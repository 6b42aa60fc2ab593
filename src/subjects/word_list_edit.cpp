/*
 * Shows a part of the WordList in three columns, each filled downwards, and finds the entry that a
 * typed letter leads to. Entries count from 1 to the catalogue's wordCount. drawWordList goes row
 * by row and leaves each entry to drawCell, and both poll the keyboard on the way.
 */
#include "subjects/word_list_edit.h"

#include <algorithm>
#include <string>

#include "platform/screen/text_screen.h"
#include "screen/keys.h"
#include "screen/screen_state.h"
#include "settings/line_pieces.h"
#include "storage/catalogue.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "subjects/subject_screen.h"

namespace {

constexpr int shownRows = 13;
constexpr int firstListRow = 8;
constexpr std::string_view verticalLine(&singleLine.vertical, 1);

std::int16_t wordCountOf(std::int16_t subject) {
  return storageState.SubjectCatalogue[subject].wordCount;
}

void drawCell(int index, std::int16_t subject, std::int16_t listPosition, std::size_t width) {
  pollTypeAhead();
  if (index == listPosition) {
    useMarkedForeground();
    platform::writeText("* ");
    useTextForeground();
  } else {
    platform::writeText("  ");
  }
  // Past the word count the cell gets empty text, so no entry beyond the subject's words is read.
  const bool holdsWord = index <= wordCountOf(subject);
  writeFittedText(holdsWord ? storageState.WordList[index].text.view() : "", width,
                  storageState.SubjectCatalogue[subject].alphabet);
}

}  // namespace

// A full log would drop the key, so the key is left waiting at the keyboard instead.
void pollTypeAhead() {
  char key = 0;
  if (!screenState.keyLog.full()) pollTypeAheadKey(key);
}

std::int16_t jumpPosition(std::int16_t subject, char letter) {
  const int count = wordCountOf(subject);
  int lastBefore = 0;
  for (int i = 1; i <= count; ++i) {
    // Compared unsigned, so that letters with codes above 127 come after A to Z. An empty word
    // counts as 0.
    const auto first = static_cast<unsigned char>(
        storageState.WordList[i].text.empty() ? 0 : storageState.WordList[i].text[0]);
    if (first < static_cast<unsigned char>(letter)) lastBefore = i;
  }
  // Needs a sorted list. With ANT, BEE, DOG, the letter C gives 2 + 1 = 3, and Z is held at 3. An
  // empty list gives 0.
  return static_cast<std::int16_t>(std::min(lastBefore + 1, count));
}

void drawWordList(std::int16_t subject, std::int16_t listPosition) {
  // Up to position 14 the view starts at entry 1. Position 20 starts it at 7, which puts the star
  // at the top of the middle column.
  const int firstShown = std::max(1, listPosition - shownRows);
  useTextForeground();
  for (int r = 0; r < shownRows; ++r) {
    pollTypeAhead();
    platform::gotoXY(5, firstListRow + r);
    const int index = firstShown + r;
    platform::writeText(std::string(" ").append(verticalLine));
    drawCell(index, subject, listPosition, 19);
    platform::writeText(std::string(" ").append(verticalLine));
    drawCell(index + shownRows, subject, listPosition, 20);
    platform::writeText(std::string(" ").append(verticalLine));
    drawCell(index + 2 * shownRows, subject, listPosition, 20);
    platform::writeText(verticalLine);
  }
}
