/*
 * Lists the cells where a wanted screen differs from the last one, row by row, and then remembers
 * the wanted one as shown.
 */
#include "platform/screen/shown_screen.h"

namespace platform {

std::vector<CellPosition> ShownScreen::changedCells(const ScreenImage& wanted) {
  std::vector<CellPosition> changed;
  for (int row = 0; row < screenRowCount; ++row) {
    for (int column = 0; column < screenColumnCount; ++column) {
      const int index = row * screenColumnCount + column;
      // Until known_ is set, every cell counts as changed.
      if (known_ && shown_[index] == wanted[index]) continue;
      changed.push_back({column, row});
    }
  }
  shown_ = wanted;
  known_ = true;
  return changed;
}

}  // namespace platform
