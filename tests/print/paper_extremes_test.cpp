// Paper sizes at the ends of what the printer dialogs take (1 to 999 lines and characters): the
// puzzle still prints whole, its grid and every hidden word, with every line ended.

#include <algorithm>
#include <string>
#include <vector>

#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "layout_fixture.h"
#include "settings/settings.h"

namespace {

int gridRowsIn(const std::vector<std::string>& lines) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("\xB3 ") != std::string::npos;
  }));
}

TEST_F(LayoutTest, EveryPaperSizeTheDialogsTakePrintsTheWholePuzzle) {
  for (int width : {1, 2, 20, 21, 80, 81, 999}) {
    for (int length : {1, 2, 66, 999}) {
      SCOPED_TRACE("paper of " + std::to_string(width) + " characters, " + std::to_string(length) +
                   " lines");
      settings.paperWidth = static_cast<std::int16_t>(width);
      settings.paperLength = static_cast<std::int16_t>(length);
      const std::vector<std::string> lines = printLines();
      EXPECT_EQ(gridRowsIn(lines), generatorState.PuzzleGrid.rows);
      for (int i = 1; i <= generatorState.PuzzleGrid.hiddenWordCount; ++i) {
        EXPECT_NE(fake.printed.find(generatorState.PuzzleGrid.hiddenWords[i].text.str()),
                  std::string::npos)
            << generatorState.PuzzleGrid.hiddenWords[i].text.str();
      }
      EXPECT_TRUE(lines.back().empty()) << "the last line has no line end";
    }
  }
}

}  // namespace
