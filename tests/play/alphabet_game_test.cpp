// The screen puzzle of a subject in another alphabet: its letters on the screen, the word list and
// the message subject in them, words found by their first and last letter, and the solution.

#include <string>

#include "game_fixture.h"
#include "generator/cell_values.h"
#include "generator/generator_state.h"
#include "platform/keys/key_codes.h"
#include "platform/text/alphabets.h"

namespace {

// A Russian puzzle of 5 columns and 6 rows:  row 1  К О Т А Б   КОТ across and КИТ down from
//                                            row 2  И В Г Д Е   one К, the other cells filler
//                                            row 3  Т Ё Ж З И   letters from А on in reading
//                                            row 4  Й К Л М Н   order.
class AlphabetGameTest : public GameTest {
 protected:
  const platform::AlphabetId russian = *platform::alphabetCoded("ru");

  void SetUp() override {
    GameTest::SetUp();
    closeAllWindows();
    useGrid(6, 5);
    generatorState.PuzzleGrid.alphabet = russian;
    hide(text("КИТ"), 1, 1, 0, 1);
    hide(text("КОТ"), 1, 1, 1, 0);
    int next = 0;
    for (int i = 1; i <= generatorState.PuzzleGrid.cellCount; ++i) {
      if (generatorState.PuzzleGrid.cells[i] == freeCell)
        generatorState.PuzzleGrid.cells[i] = randomFiller(russian, next++);
    }
    showPuzzle(generatorState.PuzzleGrid);
  }

  std::string text(const std::string& utf8) const { return *platform::utf8ToText(russian, utf8); }
  // The grid row as shown, two screen columns a letter.
  std::string gridRow(int y) const { return fake.textAt(screenColumn(1), screenRow(y), 9); }
};

TEST_F(AlphabetGameTest, GridAndWordListShowItsLetters) {
  EXPECT_EQ(gridRow(1), "К О Т А Б");
  EXPECT_EQ(gridRow(3), "Т Ё Ж З И");
  EXPECT_EQ(gridRow(6), "У Ф Х Ц Ч");
  fake.pushKey(platform::scan::f1);
  play();
  EXPECT_NE(fake.screenText().find("КИТ    "), std::string::npos);
  EXPECT_NE(fake.screenText().find("КОТ    "), std::string::npos);
}

TEST_F(AlphabetGameTest, FooterNamesTheMessageSubjectInItsLetters) {
  generatorState.PuzzleGrid.messageWordCount = 2;
  generatorState.PuzzleGrid.messageSubjectDescription = text("ЗВЕРИ И ПТИЦЫ");
  closeAllWindows();
  showPuzzle(generatorState.PuzzleGrid);
  EXPECT_NE(fake.screenText().find("The remaining letters form  2 ЗВЕРИ И ПТИЦЫ"),
            std::string::npos);
}

TEST_F(AlphabetGameTest, WordMarkedFirstThenLastLetterIsFound) {
  pushEnter();  // КОТ
  pushMoveTo(3, 1);
  pushEnter();
  play();
  EXPECT_EQ(game.screenGame.wordsLeft, 1);
  EXPECT_EQ(gridRow(1), "К О Т А Б");
  EXPECT_EQ(attributeOf(1, 1), attribute(settings.headingColours));
  EXPECT_EQ(attributeOf(2, 1), attribute(settings.headingColours));
  EXPECT_EQ(attributeOf(3, 1),
            attribute({settings.markedColours.foreground, settings.headingColours.background}))
      << "the cursor stays on the last letter";
  EXPECT_EQ(attributeOf(1, 2), attribute(settings.textColours)) << "КИТ is still to be found";
}

TEST_F(AlphabetGameTest, FindingTheLastWordShowsTheSolution) {
  pushEnter();  // КОТ
  pushMoveTo(3, 1);
  pushEnter();
  fake.pushExtended(scan::ctrlHome);  // КИТ, crossing КОТ at its К
  pushEnter();
  fake.pushExtended(scan::down);
  fake.pushExtended(scan::down);
  pushEnter();
  play();  // waits on the solution
  EXPECT_EQ(game.screenGame.wordsLeft, 0);
  EXPECT_EQ(gridRow(1), "К О Т    ");
  EXPECT_EQ(gridRow(2), "И        ");
  EXPECT_EQ(gridRow(3), "Т        ");
  for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}}) {
    EXPECT_EQ(attributeOf(x, y), attribute(settings.headingColours)) << x << ", " << y;
  }
}

TEST_F(AlphabetGameTest, MessageLettersLightUpInTheSolution) {
  generatorState.PuzzleGrid.messageWordCount = 1;
  fake.pushKey(platform::character::escape);
  fake.pushKey('y');
  play();
  EXPECT_EQ(gridRow(1), "      А Б");
  EXPECT_EQ(gridRow(3), "  Ё Ж З И");
  EXPECT_EQ(attributeOf(4, 1), attribute(settings.markedColours));
  EXPECT_EQ(attributeOf(1, 1), attribute(settings.textColours));
}

}  // namespace
