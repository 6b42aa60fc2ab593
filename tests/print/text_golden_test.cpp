// Whole printouts byte for byte against copies kept in tests/print/golden: several sheets, every
// frame style, random filler, narrow paper, a form-feed code above 127 and the largest grid.

#include <functional>
#include <string>

#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "layout_fixture.h"
#include "settings/settings.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"

namespace {

// The name is both the file in the golden directory and the label of a failure; arrange changes
// the settings for that case.
struct GoldenCase {
  const char* name;
  std::function<void()> arrange;
};

TEST_F(LayoutTest, PrintoutsAreByteForByteAsKept) {
  const GoldenCase cases[] = {
      {"double-frame-sheets.printout",
       [this] {
         useFrameStyle(2);
         settings.paperLength = 26;
         settings.formFeedCode = 140;
         number = 123;
       }},
      {"random-filler-ascii-frame.printout",
       [this] {
         useFrameStyle(3);
         settings.paperWidth = 40;
         setMessageWords({});
         generatorState.PuzzleGrid.messageSubjectDescription = " ";
       }},
      {"narrow-no-frame.printout",
       [] {
         useFrameStyle(4);
         settings.paperWidth = 21;
         settings.paperLength = 30;
       }},
      {"largest-grid.printout", [this] { useLargePuzzle(); }},
  };
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.arrange();
    printLines();
    EXPECT_EQ(fake.printed, goldenCopy(c.name));
  }
}

}  // namespace
