#pragma once
// A game in progress on a small known puzzle, played from a script of keys.

#include <cstdint>

#include "platform/keys/key_codes.h"
#include "play/screen_puzzle.h"
#include "play_fixture.h"
#include "screen/windows.h"

namespace scan = platform::scan;

// A puzzle of 5 columns and 6 rows:  row 1  C A T a b   CAT across and CAR down from one C,
//                                    row 2  A c d e f   ARM on the diagonal from the A of CAR;
//                                    row 3  R R g h i   the other cells filler letters a to y
//                                    row 4  j k M l m   in reading order.
class GameTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    useDistinctColours();
    startGame();
  }

  // The puzzle shown afresh, with no word found yet.
  void startGame() {
    closeAllWindows();
    useGrid(6, 5);
    hide("CAR", 1, 1, 0, 1);
    hide("CAT", 1, 1, 1, 0);
    hide("ARM", 1, 2, 1, 1);
    fillRest("ABCDEFGHIJKLMNOPQRSTUVWXY");
    showPuzzle(generatorState.PuzzleGrid);
  }

  // Screen position of the letter of column x, row y.
  static int screenColumn(int x) { return gridBoxFor(6, 5, 80).left + 2 * x + 1; }
  static int screenRow(int y) { return gridBoxFor(6, 5, 80).top + y; }
  std::uint8_t attributeOf(int x, int y) const {
    return fake.attributeAt(screenColumn(x), screenRow(y));
  }

  // Moves the cursor from 1, 1 to column x, row y with the cursor keys.
  void pushMoveTo(int x, int y) {
    for (int i = 1; i < x; ++i) fake.pushExtended(scan::right);
    for (int i = 1; i < y; ++i) fake.pushExtended(scan::down);
  }
  void pushEnter() { fake.pushKey(platform::character::enter); }

  // Plays the scripted keys; the run ends when the game waits for one more key, with the cursor
  // mark on its cell.
  void play() {
    EXPECT_FALSE(run([this] { findWords(game); })) << "the game ended by itself";
  }
};
