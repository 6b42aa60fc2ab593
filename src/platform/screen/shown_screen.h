#pragma once
// What a terminal shows of the screen memory, and which cells it must draw to show the memory as
// it is wanted now. Knows nothing of the terminal: its side draws the cells it is given.

#include <vector>

#include "platform/screen/text_screen.h"

namespace platform {

class ShownScreen {
 public:
  // The cells whose character or attribute differ from what is shown, in reading order (every
  // cell while nothing is known to be shown); from then on the wanted screen counts as shown.
  std::vector<CellPosition> changedCells(const ScreenImage& wanted);
  // The terminal was cleared or redrawn by others: nothing is known to be shown.
  void forget() { known_ = false; }
  bool knowsShown() const { return known_; }
  // The terminal is known to show this screen, say after clearing it to blanks.
  void assumeShown(const ScreenImage& screen) {
    shown_ = screen;
    known_ = true;
  }

 private:
  ScreenImage shown_{};
  bool known_ = false;
};

}  // namespace platform
