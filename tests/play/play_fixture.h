#pragma once
// A screen puzzle filled by hand: the grid, its hidden words and its filler letters, without a
// generation, so that the display and the game can be tested on known letters.

#include <cstdint>
#include <string>
#include <vector>

#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "generator/reset.h"
#include "play/find_words.h"
#include "settings/settings.h"
#include "storage/reset.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "support/screen_test.h"

class PlayTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    resetStorageState();
    resetGeneratorState();
    useGrid(6, 5);
  }

  // An empty grid of rows x columns, for the screen as for the puzzle.
  void useGrid(int rows, int columns) {
    generatorState.PuzzleGrid = PuzzleRecord{};
    generatorState.PuzzleGrid.rows = static_cast<std::int16_t>(rows);
    generatorState.PuzzleGrid.columns = static_cast<std::int16_t>(columns);
    generatorState.PuzzleGrid.cellCount = static_cast<std::int16_t>(rows * columns);
    generatorState.PuzzleGrid.messageSubjectDescription = " ";
    settings.screenRows = static_cast<std::int16_t>(rows);
    settings.screenColumns = static_cast<std::int16_t>(columns);
    storageState.effectiveMaxWordLength = 19;
    game.screenGame = ScreenGame{};
  }

  // The game on the puzzle of the grid.
  Game game{generatorState.PuzzleGrid, {}};

  // Hides `text` from column x, row y on, one cell further by dx, dy per letter.
  void hide(const std::string& text, int x, int y, int dx, int dy) {
    const int step = dy * generatorState.PuzzleGrid.columns + dx;
    HiddenWord& word =
        generatorState.PuzzleGrid.hiddenWords[++generatorState.PuzzleGrid.hiddenWordCount];
    word.text = text;
    word.firstCell = static_cast<std::int16_t>(cellIndex(generatorState.PuzzleGrid, x, y));
    word.step = static_cast<std::int16_t>(step);
    word.lastCell = static_cast<std::int16_t>(word.firstCell + step * (int(text.size()) - 1));
    for (std::size_t i = 0; i < text.size(); ++i) {
      generatorState.PuzzleGrid.cells[word.firstCell + step * int(i)] =
          static_cast<unsigned char>(text[i]);
    }
  }

  // Fills every cell still free with the capitals of `filler` in reading order, as filler letters.
  void fillRest(const std::string& filler) {
    std::size_t next = 0;
    for (int i = 1; i <= generatorState.PuzzleGrid.cellCount; ++i) {
      if (generatorState.PuzzleGrid.cells[i] != 0) continue;
      generatorState.PuzzleGrid.cells[i] =
          static_cast<std::int16_t>(filler[next++ % filler.size()] + 32);
    }
  }

  std::int16_t cell(int x, int y) const {
    return generatorState.PuzzleGrid.cells[cellIndex(generatorState.PuzzleGrid, x, y)];
  }

  // Distinct colour pairs so that every state shows in its own attribute.
  void useDistinctColours() {
    settings.textColours = {7, 0};
    settings.headingColours = {14, 1};
    settings.markedColours = {12 + markedBlink, 2};
  }
  static std::uint8_t attribute(const ColourPair& pair) {
    return static_cast<std::uint8_t>((pair.foreground & 0x8F) | (pair.background & 7) << 4);
  }
};
