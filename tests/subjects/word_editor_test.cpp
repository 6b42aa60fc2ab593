/*
 * Types entries into the word list editor and compares the drawn list, the words in memory and the
 * files on disk with what each entry should leave. Each test starts from one subject of three
 * words, which useSubject can replace. A script that ends in the middle of the editor makes edit
 * return false, with the screen left as drawn and the changes only in memory; a script that closes
 * the editor makes it return true, and only then are the files checked for a save.
 */
#include "subjects/word_editor.h"

#include <gtest/gtest.h>

#include <functional>

#include "screen/keys.h"
#include "screen/screen_state.h"
#include "screen/windows.h"
#include "storage/catalogue.h"
#include "storage/loaded_words.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "subjects/picker.h"
#include "subjects/word_list_edit.h"
#include "subjects_fixture.h"

namespace {

using Words = std::vector<std::string>;

const Words fruit = {"APPLE", "MANGO", "PEAR"};

class WordEditorTest : public SubjectsTest {
 protected:
  void SetUp() override {
    SubjectsTest::SetUp();
    useSubject(fruit);
  }
  // Setting the count back to 0 makes the new subject take slot 1 again, the number that edit and
  // loadWordFile use, whatever subject stood there before. The words must come in sorted order,
  // since they go to the file as given.
  void useSubject(const Words& words) {
    storageState.subjectCount = 0;
    addToCatalogue("FRUIT", "FRUIT AND BERRIES", words);
    storageState.loadedSubject = 0;
    loadWordFile(1);
  }
  // Runs the editor on subject 1; true when it returned by itself.
  bool edit(const std::string& keys, WordEditMode mode = WordEditMode::addWords) {
    typeSlowly(keys);
    return run([mode] { editWords(mode, 1); });
  }
  std::string modeShown() const { return fake.textAt(46, 6, 6); }
  std::string countShown() const { return fake.textAt(24, 6, 3); }
  // The word beside the star, "" for a star on a blank cell, "(none)" without a star.
  std::string starredWord() const {
    // The list has three columns of 13 rows, so 39 places are searched. The word begins two
    // columns after its star.
    for (int row = 8; row <= 20; ++row) {
      for (int column : {7, 30, 54}) {
        if (fake.textAt(column, row, 1) != "*") continue;
        std::string word = fake.textAt(column + 2, row, 19);
        // On a blank cell find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
        // is erased and "" comes back.
        return word.erase(word.find_last_not_of(' ') + 1);
      }
    }
    return "(none)";
  }
  // "WAAB", "WAAC" and so on: words in the order of their numbers, from 1.
  static std::string numberedWord(int i) {
    // Three digits in base 26 follow the W: 1 gives WAAB, 20 gives WAAU and 27 gives WABB. The
    // fixed width makes alphabetical order the same as the order of the numbers.
    return {'W', static_cast<char>('A' + i / 676), static_cast<char>('A' + i / 26 % 26),
            static_cast<char>('A' + i % 26)};
  }
  static Words numberedWords(int count) {
    Words words;
    for (int i = 1; i <= count; ++i) words.push_back(numberedWord(i));
    return words;
  }
};

TEST_F(WordEditorTest, DrawsTheSubjectAndItsWords) {
  EXPECT_FALSE(edit("BANANA\r"));
  EXPECT_EQ(fake.rowText(3),
            " ║                            ADD OR DELETE WORDS                            ║  ");
  EXPECT_EQ(fake.textAt(5, 5, 40), " Description     : FRUIT AND BERRIES    ");
  EXPECT_EQ(fake.textAt(5, 6, 49), " Number of words : 4             Mode  : Add     ");
  // The inner box clears the outer frame's right edge on the rows it covers.
  EXPECT_EQ(fake.rowText(8),
            " ║│  │  APPLE               │                       │                      ││   ");
  EXPECT_EQ(fake.rowText(9),
            " ║│  │* BANANA              │                       │                      ││   ");
  EXPECT_TRUE(isMarked(7, 9));
  EXPECT_EQ(fake.textAt(12, 22, 14), "Enter a word :");
  EXPECT_EQ(fake.textAt(28, 22, 21), "_....................");
}

TEST_F(WordEditorTest, KeepsTheListSortedAndFreeOfRepeatsAndSavesIt) {
  // Three words and five new ones make the 8 in the catalogue: apple is upcased into a repeat, and
  // the second PLUM is one too. ICE CREAM comes before ICEBERG because a blank sorts before a
  // letter. The empty entry at the end closes the editor.
  EXPECT_TRUE(edit("PLUM\rBANANA\rapple\rPEA\rICEBERG\rICE CREAM\rPLUM\r\r"));
  const Words expected = {"APPLE", "BANANA", "ICE CREAM", "ICEBERG",
                          "MANGO", "PEA",    "PEAR",      "PLUM"};
  EXPECT_EQ(listedWords(1), expected);
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFileContent(expected));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "1\r\nFRUIT\r\nFRUIT AND BERRIES\r\n8\r\n");
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
}

struct EntryCase {
  std::string keys;
  Words words;
  std::string mode;
  int bells;
};

// Each run ends waiting for the next entry, so nothing has been saved yet.
TEST_F(WordEditorTest, HandlesEachKindOfEntry) {
  // A typed IJ becomes Y, so KIJKIIJJ reads as K, IJ, K, I, IJ, J and is stored as KYKIYJ, while
  // IJ alone is a single letter and adds nothing. The entry of 21 letters keeps its first 19. A
  // minus switches to Delete and a plus back to Add, with or without a word that can be deleted.
  const EntryCase cases[] = {
      {"IJSBEER\r", {"APPLE", "MANGO", "PEAR", "YSBEER"}, "Add   ", 0},
      {"KIJKIIJJ\r", {"APPLE", "KYKIYJ", "MANGO", "PEAR"}, "Add   ", 0},
      {"IJ\r", fruit, "Add   ", 0},
      {"K\r", fruit, "Add   ", 0},
      {"ABCDEFGHKLMNOPQRSTUVW\r", {"ABCDEFGHKLMNOPQRSTU", "APPLE", "MANGO", "PEAR"}, "Add   ", 0},
      {"ICE CREAM \r", {"APPLE", "ICE CREAM ", "MANGO", "PEAR"}, "Add   ", 0},
      {"-PEAR\r", {"APPLE", "MANGO"}, "Delete", 0},
      {"-MANGOES\r", fruit, "Delete", 0},
      {"-\r", fruit, "Delete", 1},
      {"-\r+KIWI\r", {"APPLE", "KIWI", "MANGO", "PEAR"}, "Add   ", 1},
      {"-P\r", fruit, "Delete", 0},
      {"1PLUM\r", fruit, "Add   ", 1},
      {" PLUM\r", fruit, "Add   ", 1},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.keys);
    restart();
    useSubject(fruit);
    EXPECT_FALSE(edit(c.keys));
    EXPECT_EQ(listedWords(1), c.words);
    EXPECT_EQ(modeShown(), c.mode);
    EXPECT_EQ(countShown(), std::to_string(c.words.size()) + "  ");
    EXPECT_EQ(fake.bellCount, c.bells);
    // The file still holds what useSubject wrote, although the list in memory may have changed.
    EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFileContent(fruit));
  }
}

TEST_F(WordEditorTest, DeleteModeTakesWordsAndAPlusSwitchesBackForGood) {
  // MANGO has no sign and is deleted, as the editor starts in delete mode. LIME has none either
  // but is added, because the plus before KIWI changed the mode for the entries after it too.
  EXPECT_FALSE(edit("MANGO\r+KIWI\rLIME\r", WordEditMode::deleteWords));
  EXPECT_EQ(listedWords(1), (Words{"APPLE", "KIWI", "LIME", "PEAR"}));
  EXPECT_EQ(modeShown(), "Add   ");
}

TEST_F(WordEditorTest, AWordOfTwentyLettersIsDeletedAsItsFirstNineteen) {
  useSubject({"ABCDEFGHKLMNOPQRSTU", "APPLE"});
  EXPECT_FALSE(edit("-ABCDEFGHKLMNOPQRSTUV\r"));
  EXPECT_EQ(listedWords(1), (Words{"APPLE"}));
}

struct JumpCase {
  std::string letter;
  std::string starred;
};

TEST_F(WordEditorTest, ALetterMovesTheStarToTheFirstWordFromThatLetterOn) {
  useSubject({"APPLE", "BANANA", "CHERRY", "DATE", "FIG", "KIWI"});
  // No word starts with E or G, so the star goes to the next word in order, FIG or KIWI. Nothing
  // comes after Z, so there it stops at the last word.
  const JumpCase cases[] = {
      {"A", "APPLE"}, {"C", "CHERRY"}, {"E", "FIG"}, {"G", "KIWI"}, {"Z", "KIWI"}, {"c", "CHERRY"},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.letter);
    EXPECT_FALSE(edit(c.letter + "\r"));
    EXPECT_EQ(starredWord(), c.starred);
  }
  restart();
  useSubject({});
  EXPECT_FALSE(edit("M\r"));
  EXPECT_EQ(starredWord(), "(none)");
}

TEST_F(WordEditorTest, FromFourteenOnTheStarStandsAtTheTopOfTheMiddleColumn) {
  useSubject(numberedWords(60));
  // Word 20 tops the middle column, so the left column starts 13 words earlier, at 7, and the
  // right column ends at 20 + 13 + 12 = 45.
  EXPECT_FALSE(edit(numberedWord(20) + "\r"));
  EXPECT_EQ(fake.textAt(30, 8, 6), "* " + numberedWord(20));
  EXPECT_EQ(fake.textAt(9, 8, 4), numberedWord(7));
  EXPECT_EQ(fake.textAt(56, 20, 4), numberedWord(45));

  EXPECT_FALSE(edit("A\r"));
  EXPECT_EQ(fake.textAt(7, 8, 6), "* " + numberedWord(1));

  // AAA sorts before all the numbered words, so it becomes the first word and moves word 1 down to
  // row 9.
  EXPECT_FALSE(edit("AAA\r"));
  EXPECT_EQ(fake.textAt(7, 8, 5), "* AAA");
  EXPECT_EQ(fake.textAt(9, 9, 4), numberedWord(1));
}

TEST_F(WordEditorTest, DeletingLeavesTheStarWhereItWas) {
  // The star stays on the second place, where PEAR moves up after MANGO is gone.
  EXPECT_FALSE(edit("MANGO\r-MANGO\r"));
  EXPECT_EQ(starredWord(), "PEAR");

  // The list from the run above is still in memory, so PEAR is second and last. Deleting it leaves
  // the star in row 9 beside an empty cell.
  EXPECT_FALSE(edit("PEAR\r-PEAR\r"));
  EXPECT_EQ(starredWord(), "");
  EXPECT_EQ(fake.textAt(7, 9, 1), "*");
}

TEST_F(WordEditorTest, NothingIsSavedWithoutAChange) {
  // An empty entry, a word already listed, a deletion of a missing word, a jump by letter and an
  // entry given up with Esc all leave the list as it was.
  const std::vector<std::string> scripts = {"\r", "PEAR\r\r", "-KIWI\r\r", "K\r\r", "KIWI\x1b\r"};
  for (const std::string& keys : scripts) {
    SCOPED_TRACE(keys);
    restart();
    useSubject(fruit);
    // With the word file gone beforehand, a needless save would show by bringing it back.
    std::filesystem::remove(dataFile("FRUIT.RBK"));
    EXPECT_TRUE(edit(keys));
    EXPECT_FALSE(std::filesystem::exists(dataFile("FRUIT.RBK")));
    EXPECT_FALSE(std::filesystem::exists(dataFile("RUBNAMEN.QZ")));
  }
}

TEST_F(WordEditorTest, TheFiveHundredthWordEndsTheEditorWithTheMaximumDialog) {
  useSubject(numberedWords(499));
  // ZEBRA is word 500. After the next entry the keys run out and the dialog is still waiting.
  EXPECT_FALSE(edit("ZEBRA\rZULU\r"));
  EXPECT_NE(fake.screenText().find(" You reached the maximum number of words in"),
            std::string::npos);
  EXPECT_NE(fake.screenText().find(" a subject. You can not add more words."), std::string::npos);

  restart();
  useSubject(numberedWords(499));
  // One more key than above lets the editor return. The repeated ZEBRA is stored once, last in the
  // list because Z sorts after the W of the numbered words.
  EXPECT_TRUE(edit("ZEBRA\rZEBRA\rx"));
  Words expected = numberedWords(499);
  expected.push_back("ZEBRA");
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFileContent(expected));
  EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, 500);
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
}

TEST_F(WordEditorTest, DeleteModeStillWorksAtFiveHundredWords) {
  useSubject(numberedWords(500));
  EXPECT_TRUE(edit("-" + numberedWord(500) + "\r\r"));
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFileContent(numberedWords(499)));
}

TEST_F(WordEditorTest, KeysTypedWhileTheListIsDrawnAreTheNextEntries) {
  // All of these keys are waiting before the editor has drawn its first list.
  fake.pushKeys("PLUM\rFIG\rKIWI\rLIME\rDATE\rCHERRY\rBANANA\rGRAPE\r");
  EXPECT_FALSE(run([] { editWords(WordEditMode::addWords, 1); }));
  EXPECT_EQ(listedWords(1), (Words{"APPLE", "BANANA", "CHERRY", "DATE", "FIG", "GRAPE", "KIWI",
                                   "LIME", "MANGO", "PEAR", "PLUM"}));
}

TEST_F(WordEditorTest, ItsTypeAheadPollsNeverWaitHoweverSlowTheMachine) {
  useSubject(numberedWords(60));
  // The limit is raised so far that the empty polls made during the work do not end it.
  fake.emptyPollLimit = 1 << 30;
  // A few polls in vain then take longer than a waiting loop waits before it sleeps.
  fake.readStallMs = 1;
  struct Case {
    const char* what;
    std::function<void()> work;
  };
  // The order matters: the second case deletes the ZEBRA that the first inserted. It sorts after
  // all 60 words, so both work at the end of the list.
  const Case cases[] = {
      {"adding a word after all others", [] { insertLoadedWord(1, WordText("ZEBRA")); }},
      {"deleting the last word", [] { deleteLoadedWord(1, WordText("ZEBRA")); }},
      {"drawing the list", [] { drawWordList(1, 30); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.longestReadTimeoutMs = 0;
    c.work();
    EXPECT_EQ(fake.longestReadTimeoutMs, 0);
  }
}

struct AlphabetEntryCase {
  const char* alphabet;
  const char* description;
  std::u32string keys;  // ending waiting for the next entry
  Words words;          // UTF-8, in the list's order
  std::string starred;
  int bells;
};

// Words typed in a terminal of the subject's language take its letters, upcased, and sort in
// its alphabet's order; a letter of another alphabet beeps, and an entry that does not start
// with one of its letters is refused.
TEST_F(WordEditorTest, ASubjectOfAnotherAlphabetTakesWordsInItsLetters) {
  const AlphabetEntryCase cases[] = {
      {"el", "ΖΩΑ", U"ψαρι\rαλογο\rΩΡΑ\r", {"ΑΛΟΓΟ", "ΨΑΡΙ", "ΩΡΑ"}, "ΩΡΑ", 0},
      {"el", "ΖΩΑ", U"λύκοwς\r", {"ΛΥΚΟΣ"}, "ΛΥΚΟΣ", 1},  // tonos and final sigma; a Latin w
      {"el", "ΖΩΑ", U"wολφ\r", {}, "(none)", 1},  // the first place takes any key, the entry not
      {"el", "ΖΩΑ", U"ψαρι\rαλογο\r-ψαρι\rψ\r", {"ΑΛΟΓΟ"}, "ΑΛΟΓΟ", 0},
      {"ru", "ЗВЕРИ", U"жук\rёж\rель\r", {"ЕЛЬ", "ЁЖ", "ЖУК"}, "ЕЛЬ", 0},  // Ё after Е
      {"ru", "ЗВЕРИ", U"ёж\rжук\rель\rё\r", {"ЕЛЬ", "ЁЖ", "ЖУК"}, "ЁЖ", 0},
  };
  for (const AlphabetEntryCase& c : cases) {
    SCOPED_TRACE(c.alphabet + std::to_string(c.keys.size()));
    restart();
    // SetUp, which restart calls, has put the fruit subject in slot 1; the count of 0 lets the new
    // subject take that slot.
    storageState.subjectCount = 0;
    const platform::AlphabetId alphabet = addSubjectIn(c.alphabet, "ANIMALS", c.description);
    loadWordFile(1);
    typeSlowly(c.keys);
    EXPECT_FALSE(run([] { editWords(WordEditMode::addWords, 1); }));
    Words shown;
    for (const std::string& word : listedWords(1))
      shown.push_back(platform::textToUtf8(alphabet, word));
    EXPECT_EQ(shown, c.words);
    EXPECT_EQ(starredWord(), c.starred);
    EXPECT_EQ(fake.bellCount, c.bells);
    // The label takes 19 columns, and the stored description has one byte for each character, so
    // its size is also its width on the screen. The UTF-8 text of the case would be longer.
    const int shownLength =
        19 + static_cast<int>(storageState.SubjectCatalogue[1].description.size());
    EXPECT_EQ(fake.textAt(5, 5, shownLength), std::string(" Description     : ") + c.description);
  }
}

TEST_F(WordEditorTest, WithSubjectZeroTheEditorAsksForTheSubject) {
  storageState.loadedSubject = 0;
  // The A answers the subject picker and the rest goes to the editor: KIWI is added and the empty
  // entry closes it.
  typeSlowly("AKIWI\r\r");
  EXPECT_TRUE(run([] { editWords(WordEditMode::addWords, 0); }));
  EXPECT_EQ(storageState.loadedSubject, 1);
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFileContent({"APPLE", "KIWI", "MANGO", "PEAR"}));

  typeSlowly("\x1b");
  // The Esc is only queued so far, so this is the screen from before the run. Leaving the picker
  // must restore it and keep the loaded subject.
  const std::string before = fake.screenText();
  EXPECT_TRUE(run([] { editWords(WordEditMode::addWords, 0); }));
  EXPECT_EQ(storageState.loadedSubject, 1);
  EXPECT_EQ(fake.screenText(), before);
}

}  // namespace
