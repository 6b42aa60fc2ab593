/*
 * Drives the subject picker with queued keys and checks the screen, the bells, the returned number
 * and the word list it leaves loaded. A choice returns the subject's place in the catalogue,
 * counted from 1, after loading its words; an empty catalogue gives 0, and leaving or giving up on
 * a load gives -1. When the keys run out first, pick() gives false and the window stays up for the
 * screen checks. A page shows 26 subjects, A to M on the left and N to Z on the right.
 */
#include "subjects/picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_files.h"
#include "platform/files/data_files.h"
#include "platform/keys/key_codes.h"
#include "screen/screen_state.h"
#include "screen/windows.h"
#include "storage/catalogue.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "subjects_fixture.h"

namespace {

class PickerTest : public SubjectsTest {
 protected:
  // Runs the picker on the keys; true when it returned by itself.
  bool pick(const std::string& keys) {
    fake.pushKeys(keys);
    return run([this] { result = pickSubject(); });
  }
  // The page number ends in column 72: "Pagenr :  1" starts in column 62 and is 11 characters
  // long.
  std::string pageShown() const { return fake.textAt(72, 23, 1); }
  // Rows count from 1 within the page, so row 1 is screen row 8, the line of A on the left and N
  // on the right. The star has its own column just before the description, 10 or 48, and is not
  // part of the text returned.
  std::string leftDescription(int row) const { return fake.textAt(11, row + 7, 26); }
  std::string rightDescription(int row) const { return fake.textAt(49, row + 7, 26); }
  bool starShownAnywhere() const {
    // Screen rows 8 to 20 are the 13 subject lines of both columns.
    for (int row = 8; row <= 20; ++row) {
      if (fake.textAt(10, row, 1) == "*" || fake.textAt(48, row, 1) == "*") return true;
    }
    return false;
  }

  // Starts at a number that no test here expects, so a result that was not set cannot pass for 0,
  // -1 or a chosen subject.
  std::int16_t result = 99;
};

TEST_F(PickerTest, EmptyCatalogueGivesZeroWithoutAWindow) {
  const std::string before = fake.screenText();
  EXPECT_TRUE(pick(""));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
  EXPECT_EQ(fake.screenText(), before);
}

TEST_F(PickerTest, ShowsTheCatalogueWithTheStarOnTheLoadedSubject) {
  addToCatalogue("ANIMALS", "ANIMALS OF FARM AND ZOO", {"CAT"});
  addToCatalogue("BODY", "THE HUMAN BODY", {"ARM"});
  addToCatalogue("FRUIT", "A DESCRIPTION LONGER THAN 26 CHARS", {"FIG"});
  loadWordFile(2);
  EXPECT_FALSE(pick(""));
  // The full 25 rows of 80 columns, so any shift in the frame shows up. The third description is
  // cut to 26 characters, which ends it with the blank after "THAN" and drops the "26 CHARS" that
  // follows.
  const char* expected[] = {
      "                                                                                ",
      " ╔════════════════════════════════════════════════════════════════════════════╗ ",
      " ║                              SELECT A SUBJECT                              ║ ",
      " ╠════════════════════════════════════════════════════════════════════════════╣ ",
      " ║┌──┐ ┌─────────────────────────────┐  ┌──┐ ┌─────────────────────────────┐  ║ ",
      " ║│ -│ │     Subject description     │  │ -│ │     Subject description     │  ║ ",
      " ║├──┤ ├─────────────────────────────┤  ├──┤ ├─────────────────────────────┤  ║ ",
      " ║│ A│ │  ANIMALS OF FARM AND ZOO    │  │ N│ │                             │  ║ ",
      " ║│ B│ │ *THE HUMAN BODY             │  │ O│ │                             │  ║ ",
      " ║│ C│ │  A DESCRIPTION LONGER THAN  │  │ P│ │                             │  ║ ",
      " ║│ D│ │                             │  │ Q│ │                             │  ║ ",
      " ║│ E│ │                             │  │ R│ │                             │  ║ ",
      " ║│ F│ │                             │  │ S│ │                             │  ║ ",
      " ║│ G│ │                             │  │ T│ │                             │  ║ ",
      " ║│ H│ │                             │  │ U│ │                             │  ║ ",
      " ║│ I│ │                             │  │ V│ │                             │  ║ ",
      " ║│ J│ │                             │  │ W│ │                             │  ║ ",
      " ║│ K│ │                             │  │ X│ │                             │  ║ ",
      " ║│ L│ │                             │  │ Y│ │                             │  ║ ",
      " ║│ M│ │                             │  │ Z│ │                             │  ║ ",
      " ║└──┘ └─────────────────────────────┘  └──┘ └─────────────────────────────┘  ║ ",
      " ╠════════════════════════════════════════════════════════════════════════════╣ ",
      " ║         Make a selection by entering a letter (A-Z)       Pagenr :  1      ║ ",
      " ╚════════════════════════════════════════════════════════════════════════════╝ ",
      "                                                                                ",
  };
  for (int row = 1; row <= 25; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(fake.rowText(row), expected[row - 1]);
  }
  // The text comparison does not cover the marking, so the star of subject 2, on row 9, is checked
  // separately.
  EXPECT_TRUE(isMarked(10, 9));
  EXPECT_EQ(fake.textAt(62, 23, 11), "Pagenr :  1");
}

TEST_F(PickerTest, EachDescriptionIsShownInItsSubjectsAlphabet) {
  addToCatalogue("BIRDS", "BIRDS");
  addSubjectIn("el", "FISH", "ΨΑΡΙΑ ΤΗΣ ΘΑΛΑΣΣΑΣ");
  addSubjectIn("ru", "ZOO", "ЗВЕРИ В ЗООПАРКЕ");
  EXPECT_FALSE(pick(""));
  EXPECT_EQ(leftDescription(1), "BIRDS                     ");
  EXPECT_EQ(leftDescription(2), "ΨΑΡΙΑ ΤΗΣ ΘΑΛΑΣΣΑΣ        ");
  EXPECT_EQ(leftDescription(3), "ЗВЕРИ В ЗООПАРКЕ          ");
}

// The page is the one displayed when the keys run out, and bells is the total for that case alone.
struct PagingCase {
  int subjects;
  std::string keys;
  std::string page;
  int bells;
};

TEST_F(PickerTest, PagesWithPlusAndMinusAndBeepsAtTheEnds) {
  // A letter beyond the last subject rings and chooses nothing: with 27 subjects page 2 has only
  // A, so B and Z are refused. Of 200 subjects, page 8 has 18, A to R, so S is the first letter
  // refused. The last case shows that other characters ring once each.
  const PagingCase cases[] = {
      {26, "+", "1", 1},         {27, "+", "2", 0},         {27, "+B", "2", 1},
      {27, "+Z", "2", 1},        {27, "+-", "1", 0},        {27, "-", "1", 1},
      {200, "+++++++", "8", 0},  {200, "++++++++", "8", 1}, {200, "+++++++S", "8", 1},
      {200, "+++++++z", "8", 1}, {200, "+++++++-", "7", 0}, {200, "#1?", "1", 3},
  };
  for (const PagingCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.subjects) + " subjects, keys " + c.keys);
    // Has to come before the subjects are added: each case needs its own catalogue and a bell
    // count starting from zero.
    restart();
    addNumberedSubjects(c.subjects);
    EXPECT_FALSE(pick(c.keys));
    EXPECT_EQ(pageShown(), c.page);
    EXPECT_EQ(fake.bellCount, c.bells);
  }
}

TEST_F(PickerTest, LastPagesShowTheirSubjectsAndBlanks) {
  addNumberedSubjects(27);
  EXPECT_FALSE(pick("+"));
  EXPECT_EQ(leftDescription(1), "SUBJECT 027               ");
  EXPECT_EQ(leftDescription(2), std::string(26, ' '));
  EXPECT_EQ(rightDescription(1), std::string(26, ' '));

  restart();
  addNumberedSubjects(200);
  EXPECT_FALSE(pick("+++++++"));
  // Seven full pages hold 182 subjects, so page 8 starts at 183. Its 18 subjects fill the 13 rows
  // on the left and 5 on the right, which makes 200 the fifth there and the sixth row blank.
  EXPECT_EQ(leftDescription(1), "SUBJECT 183               ");
  EXPECT_EQ(rightDescription(5), "SUBJECT 200               ");
  EXPECT_EQ(rightDescription(6), std::string(26, ' '));
}

struct ChoiceCase {
  int subjects;
  std::string keys;
  int chosen;
};

TEST_F(PickerTest, ALetterChoosesThePositionItNamesOnThePage) {
  // The place is 26 for each page before the current one plus the letter's number, and small
  // letters count as capitals. In the last case "++-" ends on page 2, so C gives 26 + 3 = 29.
  const ChoiceCase cases[] = {
      {26, "A", 1},           {26, "z", 26},          {26, "n", 14},     {27, "+A", 27},
      {200, "+++++++A", 183}, {200, "+++++++R", 200}, {200, "++-C", 29},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.subjects) + " subjects, keys " + c.keys);
    restart();
    addNumberedSubjects(c.subjects);
    // The file belongs to the expected subject, so finding its word in WordList[1], the first
    // place in the list, shows that the choice also loaded the words and did not just return a
    // number.
    writeWordFile(storageState.SubjectCatalogue[c.chosen].name.str(), {"WORD"});
    storageState.SubjectCatalogue[c.chosen].wordCount = 1;
    EXPECT_TRUE(pick(c.keys));
    EXPECT_EQ(result, c.chosen);
    EXPECT_EQ(storageState.loadedSubject, c.chosen);
    EXPECT_EQ(storageState.WordList[1].text, "WORD");
    EXPECT_EQ(screenState.windowStack.windowDepth, 0);
  }
}

TEST_F(PickerTest, ACursorKeyChoosesLikeTheLetterOfItsScanCode) {
  addNumberedSubjects(26);
  writeWordFile("S008", {"EIGHT"});
  // The scan code of the up arrow is 72, which is also the character code of H, the eighth letter,
  // so subject 8 is chosen.
  fake.pushExtended(platform::scan::up);
  EXPECT_TRUE(run([this] { result = pickSubject(); }));
  EXPECT_EQ(result, 8);
}

TEST_F(PickerTest, TheStarStaysOnTheLoadedSubjectAcrossPages) {
  addNumberedSubjects(60);
  writeWordFile("S030", {"THIRTY"});
  loadWordFile(30);
  EXPECT_FALSE(pick(""));
  EXPECT_EQ(pageShown(), "2");
  // Subject 30 is the fourth on page 2, as 30 - 26 = 4, so its star is on row 8 + 3 = 11.
  EXPECT_EQ(fake.textAt(10, 11, 1), "*");
  EXPECT_TRUE(isMarked(10, 11));

  restart();
  addNumberedSubjects(60);
  writeWordFile("S030", {"THIRTY"});
  loadWordFile(30);
  EXPECT_FALSE(pick("-"));
  EXPECT_FALSE(starShownAnywhere());

  restart();
  addNumberedSubjects(60);
  writeWordFile("S030", {"THIRTY"});
  loadWordFile(30);
  // Goes from page 2 to 1 and on to 3. Subject 56 has the same row there as subject 30 on page 2,
  // so a star left behind by position would be found.
  EXPECT_FALSE(pick("-++"));
  EXPECT_EQ(pageShown(), "3");
  EXPECT_FALSE(starShownAnywhere());
}

TEST_F(PickerTest, EnterChoosesTheLoadedSubjectOnlyOnItsPage) {
  addNumberedSubjects(60);
  writeWordFile("S030", {"THIRTY"});
  loadWordFile(30);
  EXPECT_TRUE(pick("\r"));
  EXPECT_EQ(result, 30);

  // Subject 30 is still loaded from the pick above, so the picker opens on page 2 and the minus
  // leads to page 1. Enter is then ignored without a bell, and the picker goes on waiting for
  // keys.
  EXPECT_FALSE(pick("-\r"));
  EXPECT_EQ(fake.bellCount, 0);
  EXPECT_EQ(pageShown(), "1");
}

TEST_F(PickerTest, EnterWithNoSubjectLoadedDoesNothingSilently) {
  addNumberedSubjects(5);
  EXPECT_FALSE(pick("\r\r"));
  EXPECT_EQ(fake.bellCount, 0);
}

TEST_F(PickerTest, ChoosingTheLoadedSubjectReadsItsFileOnlyWhenItChanged) {
  addToCatalogue("FRUIT", "FRUIT", {"APPLE", "PEAR"});
  loadWordFile(1);
  // Changes the word in memory only. If choosing the subject read the unchanged file again, PEAR
  // would come back, so QUINCE tells the two cases apart.
  storageState.WordList[2].text = "QUINCE";
  EXPECT_TRUE(pick("A"));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(listedWords(1), (std::vector<std::string>{"APPLE", "QUINCE"}));

  // Another run or program changed the file meanwhile.
  writeDataFile("FRUIT.RBK", "FIG\r\n0\r\n");
  EXPECT_TRUE(pick("A"));
  EXPECT_EQ(listedWords(1), (std::vector<std::string>{"FIG"}));
}

TEST_F(PickerTest, LeavingKeepsTheLoadedWords) {
  for (const std::string keys : {"\x1b", "0"}) {
    SCOPED_TRACE(keys);
    restart();
    addToCatalogue("FRUIT", "FRUIT", {"APPLE"});
    addToCatalogue("HOUSE", "HOUSE", {"DOOR"});
    loadWordFile(2);
    EXPECT_TRUE(pick(keys));
    // Leaving gives -1, which callers can tell from the 0 of an empty catalogue.
    EXPECT_EQ(result, -1);
    EXPECT_EQ(storageState.loadedSubject, 2);
    EXPECT_EQ(storageState.WordList[1].text, "DOOR");
  }
}

TEST_F(PickerTest, ASkippedLoadGivesMinusOneWithNothingLoaded) {
  addToCatalogue("FRUIT", "FRUIT", {"APPLE"});
  addToCatalogue("HOUSE", "HOUSE", {"DOOR"}, false);
  loadWordFile(1);
  // HOUSE is in the catalogue without a word file. The keys run out while the error dialog is
  // waiting, so the run ends there with the message still on the screen.
  EXPECT_FALSE(pick("B"));
  EXPECT_NE(fake.screenText().find("File does not exist in directory."), std::string::npos);
  restart();
  addToCatalogue("FRUIT", "FRUIT", {"APPLE"});
  addToCatalogue("HOUSE", "HOUSE", {"DOOR"}, false);
  loadWordFile(1);
  // B starts the load that fails, and Esc then answers the dialog instead of the picker.
  fake.pushKeys("B\x1b");
  EXPECT_TRUE(run([this] { result = pickSubject(); }));
  EXPECT_EQ(result, -1);
  // The words of FRUIT, loaded before, are gone as well: a load that is given up leaves no subject
  // loaded, unlike leaving the picker without a choice.
  EXPECT_EQ(storageState.loadedSubject, 0);
  EXPECT_EQ(storageState.loadedWordCount, 0);
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
}

TEST_F(PickerTest, ARetriedLoadSucceedsOnceTheFileIsThere) {
  addToCatalogue("HOUSE", "HOUSE", {"DOOR"}, false);
  EXPECT_FALSE(pick("A"));
  writeWordFile("HOUSE", {"DOOR"});
  // The dialog waits for Enter; the run ended there, so start again with the file in place.
  restart();
  addToCatalogue("HOUSE", "HOUSE", {"DOOR"});
  EXPECT_TRUE(pick("A"));
  EXPECT_EQ(result, 1);
}

// Another run changed the catalogue since this run read it: the picker shows the subjects as the
// file holds them now, a deleted one gone and a new one there. A file unchanged is not read.
TEST_F(PickerTest, ShowsTheCatalogueAsAnotherRunLeftIt) {
  // The first line is the number of subjects; each subject then takes three lines: name,
  // description and a number.
  writeDataFile("RUBNAMEN.QZ",
                "2\r\nANIMALS\r\nANIMALS OF FARM AND ZOO\r\n1\r\nBODY\r\nTHE HUMAN BODY\r\n1\r\n");
  ASSERT_TRUE(run([] { loadCatalogue(); }));
  // Replaces the file after the catalogue was read, so memory still holds ANIMALS and BODY when
  // the picker starts.
  writeDataFile("RUBNAMEN.QZ",
                "2\r\nBODY\r\nTHE HUMAN BODY\r\n1\r\nCLOTHES\r\nCLOTHES AND SHOES\r\n1\r\n");
  EXPECT_FALSE(pick(""));
  EXPECT_EQ(leftDescription(1), "THE HUMAN BODY            ");
  EXPECT_EQ(leftDescription(2), "CLOTHES AND SHOES         ");
  // The pick above ended by running out of keys and left its window open; it must be closed before
  // the next pick starts.
  closeAllWindows();

  platform::FakeFiles files;
  // From here on file calls go to a recorder, and an empty list of calls proves that the second
  // pick left the files alone.
  platform::installFiles(files);
  EXPECT_FALSE(pick(""));
  // Puts the host's files back before the local recorder goes out of scope. The check above is an
  // EXPECT, so this line is reached even when that check fails.
  platform::installHostFiles();
  EXPECT_EQ(files.calls, std::vector<std::string>{});
  EXPECT_EQ(leftDescription(2), "CLOTHES AND SHOES         ");
}

// Another run added a Greek subject to the catalogue of a run whose terminal lacks Greek letters:
// the picker ends the run with the message that start-up gives, before its frame shows the
// description out of place; with the letters shown it lists the subject.
TEST_F(PickerTest, ASubjectAddedInLettersTheTerminalCannotShowEndsTheRun) {
  writeDataFile("RUBNAMEN.QZ", "1\r\nBODY\r\nTHE HUMAN BODY\r\n1\r\n");
  ASSERT_TRUE(run([] { loadCatalogue(); }));
  // Pairs the subject's name with its alphabet, el for Greek; BODY has no entry here.
  writeDataFile("RUBNAMEN.ABC", "ZOA\r\nel\r\n");
  writeDataFile("RUBNAMEN.QZ", "2\r\nBODY\r\nTHE HUMAN BODY\r\n1\r\nZOA\r\nΖΩΑ\r\n1\r\n");
  // This is the small omega, while the description has only the capital, so the run must end even
  // though the missing letter is not in the text to be shown.
  fake.unshownCharacters.assign(1, U'\u03C9');
  const std::string before = fake.screenText();
  // The checks on lastEnd make sense only if the run was ended, so the test stops here if the
  // picker returned.
  ASSERT_FALSE(pick(""));
  EXPECT_EQ(lastEnd.exitCode, 2);
  EXPECT_EQ(lastEnd.message,
            "mazelograf: the terminal cannot show the Greek letters, one column each: run "
            "mazelograf in a UTF-8 locale where they are, such as C.UTF-8");
  EXPECT_EQ(fake.screenText(), before);

  // With the letter available again the same catalogue files are accepted, so the ending above was
  // due to the terminal and not to the files.
  fake.unshownCharacters.clear();
  EXPECT_FALSE(pick(""));
  EXPECT_EQ(leftDescription(2), "ΖΩΑ                       ");
}

}  // namespace
