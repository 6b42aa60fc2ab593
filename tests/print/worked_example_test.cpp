// The printout of a 12 x 12 puzzle on 80 x 66 paper, byte for byte.

#include <string>
#include <vector>

#include "layout_fixture.h"

namespace {

// One space and 78 dashes make 79 columns, one short of the paper's 80. The title line has the
// same width: 28 + 23 + 28.
const std::string dashes = " " + std::string(78, '-');
const std::string margin(28, ' ');

// A grid row takes 27 columns after the margin: bar, space, twelve letters with eleven spaces
// between them (23), space, bar. The rules above and below match it with two corners around 25
// characters. In the title, 25 counts the words of the list, which is sorted down its five
// columns, and 3 counts the words of the solution.
std::vector<std::string> workedExample() {
  // The frame is written in single bytes, one to a printed column. The same characters in UTF-8
  // would take three bytes each and break the comparison.
  const std::string horizontal(25, '\xC4');
  return {
      "",
      dashes,
      margin + " 25   F R U I T   +   3" + margin,
      dashes,
      "",
      margin + "\xDA" + horizontal + "\xBF",
      margin + "\xB3 A P P L E R A I S I N B \xB3",
      margin + "\xB3 C H E R R Y P R U N E A \xB3",
      margin + "\xB3 S L O E L E M O N Q W N \xB3",
      margin + "\xB3 K I W I Z X C V B N M A \xB3",
      margin + "\xB3 G R A P E A S D F G H N \xB3",
      margin + "\xB3 M A N G O P O I U Y T A \xB3",
      margin + "\xB3 P L U M L K J H G F D S \xB3",
      margin + "\xB3 P E A R M N B V C X Z Q \xB3",
      margin + "\xB3 F I G W E R T Y U I O P \xB3",
      margin + "\xB3 L I M E A S D F G H J K \xB3",
      margin + "\xB3 D A T E Z X C V B N M L \xB3",
      margin + "\xB3 O L I V E Q W E R T Y U \xB3",
      margin + "\xC0" + horizontal + "\xD9",
      margin + "  Nr: 7",
      "",
      "",
      "                  Following words are hidden in the MAZELOGRAF.                 ",
      "",
      "         APPLE      COCONUT    GUAVA      MANGO      PAPAYA                ",
      "         APRICOT    CURRANT    KIWI       MELON      PEACH                 ",
      "         BANANA     DATE       LEMON      NECTARINE  PEAR                  ",
      "         BLACKBERRY FIG        LIME       OLIVE      PLUM                  ",
      "         CHERRY     GRAPE      LYCHEE     ORANGE     QUINCE                ",
      "",
      "                          The remaining letters form                           ",
      "                      3 other words from the subject FRUIT                      ",
      "",
      dashes,
      "                             S  O  L  U  T  I  O  N                             ",
      dashes,
      "",
      "                      The solution of MAZELOGRAF nr 7 is:                       ",
      "",
      "                                     RAISIN                                     ",
      "                                     PRUNE                                     ",
      "                                      SLOE                                      ",
      "\x0C",
  };
}

std::string joinedWithLineEnds(const std::vector<std::string>& lines) {
  std::string bytes;
  // The closing form feed gets a line end like any other line.
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

TEST_F(LayoutTest, WorkedExampleComesOutByteForByte) {
  const std::vector<std::string> expected = workedExample();
  const std::vector<std::string> printed = printLines();
  // One entry more than expected, as text that ends with a line end leaves an empty piece after
  // the last cut. The assertion also guards the loop, which indexes both vectors.
  ASSERT_EQ(printed.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(printed[i], expected[i]) << "line " << i + 1;
  }
  // Comparing the raw bytes also covers the line ends, which the comparison by line does not see.
  EXPECT_EQ(fake.printed, joinedWithLineEnds(expected));
}

}  // namespace
