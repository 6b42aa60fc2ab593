#pragma once
// A finished 12 x 12 puzzle of the subject FRUIT with 25 hidden words and 3 message words,
// printed on 80 x 66 paper as printer puzzle 7; tests change what they look at.

#include <string>
#include <vector>

#include "platform/print_job/print_job.h"
#include "print/printout_sheets.h"
#include "support/screen_test.h"

class LayoutTest : public ScreenTest {
 protected:
  void SetUp() override;

  void setHiddenWords(const std::vector<std::string>& words);
  void setMessageWords(const std::vector<std::string>& words);
  // A 55 x 36 grid of letters with 400 hidden words and two message words: with 66 lines a
  // sheet its printout runs over three sheets.
  void useLargePuzzle();
  // Another frame style, its pieces with it.
  static void useFrameStyle(int style);
  // Prints the puzzle in PuzzleGrid with `number` and returns the printout split at its line
  // ends; `sheets` and the job of composedJob are then the printout's.
  std::vector<std::string> printLines();
  platform::PrintJob composedJob() const { return job; }

  int number = 7;
  PrintoutSheets sheets;
  platform::PrintJob job;

  static std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
  // A text centred as on the paper: `left` blanks before it and `right` after.
  static std::string centred(const std::string& text, int left, int right) {
    return blanks(left) + text + blanks(right);
  }
};

// The copy kept as tests/print/golden/NAME.
std::string goldenCopy(const std::string& name);

// The printout's lines, without their carriage return and line feed; the bytes after the last
// line end come as a final element.
std::vector<std::string> splitLines(const std::string& bytes);
