#include "subjects/maintenance.h"

#include <gtest/gtest.h>

#include "platform/text/alphabets.h"
#include "screen/field_editor.h"
#include "screen/screen_state.h"
#include "screen/windows.h"
#include "storage/catalogue.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "subjects/picker.h"
#include "subjects/word_editor.h"
#include "subjects_fixture.h"

namespace {

using Words = std::vector<std::string>;

class MaintenanceTest : public SubjectsTest {
 protected:
  // BODY, FRUIT and HOUSE, each with its word file.
  void useThreeSubjects() {
    // Memory and the word files are filled here, but not RUBNAMEN.QZ, so tests can take a missing
    // catalogue file as proof that the operation did not save one. BODY is 1, FRUIT 2 and HOUSE 3,
    // so B in the picker means FRUIT.
    addToCatalogue("BODY", "THE HUMAN BODY", {"ARM", "LEG"});
    addToCatalogue("FRUIT", "FRUIT", {"APPLE", "PEAR"});
    addToCatalogue("HOUSE", "THE HOUSE", {"DOOR", "ROOF", "WALL"});
  }
  bool act(const std::string& keys, void (*operation)()) {
    typeSlowly(keys);
    return run(operation);
  }
  Words catalogueNames() const {
    Words names;
    for (int i = 1; i <= storageState.subjectCount; ++i)
      names.push_back(storageState.SubjectCatalogue[i].name.str());
    return names;
  }
  bool screenShows(const std::string& text) const {
    return fake.screenText().find(text) != std::string::npos;
  }
  std::string proposedName() const { return fake.textAt(31, 11, 8); }
};

// setAside is a position whose own name does not count as taken, which lets a subject keep its
// name when it is changed.
struct SearchCase {
  std::string name;
  std::int16_t setAside;
  std::int16_t position;
  bool taken;
};

struct AlphabetChoiceCase {
  std::u32string keys;
  std::string description;  // in UTF-8
  std::string_view alphabet;
  int bells = 0;
  std::u32string unshown = {};  // the characters the terminal cannot show
};

// Ctrl-A in the description field of a new subject opens the choice; the text typed so far goes
// into the chosen alphabet, or goes when that alphabet lacks a letter of it. An alphabet whose
// letters the terminal cannot show beeps, as its subject would end the next start.
TEST_F(MaintenanceTest, TheDescriptionsKeyChoosesTheAlphabetOfANewSubject) {
  const AlphabetChoiceCase cases[] = {
      {U"\x01Uзвери\r\x18ZOO\r\r", "ЗВЕРИ", "ru"},
      {U"zoo \x01Uзвери\r\x18ZOO\r\r", "ZOO ЗВЕРИ", "ru"},
      {U"\x01Tζωα\r\x18ZOO\r\r", "ΖΩΑ", "el"},
      {U"zoo\x01\x1b\r\x18ZOO\r\r", "ZOO", "latin"},
      {U"\x01ZBbär\r\x18ZOO\r\r", "BÄR", "de", 1},
      {U"\x01"
       U"Bbär\x01Uзвери\r\x18ZOO\r\r",
       "ЗВЕРИ", "ru"},
      {U"зв\x01"
       U"Aabc\r\x18ZOO\r\r",
       "ABC", "latin"},  // the latin field drops the Cyrillic letters unheard
      {U"\x01UTζωα\r\x18ZOO\r\r", "ΖΩΑ", "el", 1, U"\u0436"},
  };
  for (const AlphabetChoiceCase& c : cases) {
    SCOPED_TRACE(c.description);
    restart();
    fake.unshownCharacters = c.unshown;
    typeSlowly(c.keys);
    EXPECT_TRUE(run(addSubject));
    ASSERT_EQ(catalogueNames(), Words{"ZOO"});
    const Subject& added = storageState.SubjectCatalogue[1];
    EXPECT_EQ(platform::alphabetOf(added.alphabet).code, c.alphabet);
    EXPECT_EQ(platform::textToUtf8(added.alphabet, added.description.view()), c.description);
    EXPECT_EQ(fake.bellCount, c.bells);
  }
}

// The name proposed for a new subject is a subject's of the same description only when it is of
// the same alphabet too: a Russian subject described as a latin one is not added to it.
TEST_F(MaintenanceTest, TheProposedNameJoinsOnlyASubjectOfTheSameAlphabet) {
  struct Case {
    std::string_view holderAlphabet;
    Words names;
  };
  const Case cases[] = {{"latin", {"ZOO", "ZOO$$$01"}}, {"ru", {"ZOO"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holderAlphabet);
    restart();
    addSubjectIn(c.holderAlphabet, "ZOO", "ZOO");
    typeSlowly(U"\x01UZOO\r\r\r");  // Russian, the name proposed, no words
    EXPECT_TRUE(run(addSubject));
    EXPECT_EQ(catalogueNames(), c.names);
    for (int i = 1; i <= storageState.subjectCount; ++i)
      EXPECT_EQ(platform::alphabetOf(storageState.SubjectCatalogue[i].alphabet).code,
                i == 1 ? c.holderAlphabet : "ru");
  }
}

// Once the choice is closed the field goes on where it stood, in the letters chosen.
TEST_F(MaintenanceTest, TheDescriptionFieldGoesOnInPlaceAfterTheChoice) {
  typeSlowly(U"зоо\x01Uзв");
  EXPECT_FALSE(run([] {
    openWindow({20, 7, 70, 20, 2, " MAZELOGRAF Edit Menu ", " Select a number. "});
    addSubject();
  }));
  EXPECT_EQ(fake.textAt(7, 9, 55), "Description subject  :  ЗВ_" + std::string(27, '.') + " ");
  EXPECT_FALSE(screenShows("CHOOSE ALPHABET"));
}

TEST_F(MaintenanceTest, TheAlphabetChoiceListsEachAlphabetByLetterCodeAndName) {
  EXPECT_FALSE(act("\x01", addSubject));
  EXPECT_TRUE(screenShows("CHOOSE ALPHABET"));
  for (const std::string line :
       {"A  latin  Latin", "B  de     German", "E  nb     Norwegian Bokmål", "T  el     Greek",
        "U  ru     Russian", "X  sr     Serbian"})
    EXPECT_TRUE(screenShows(line)) << line;
  EXPECT_TRUE(isMarked(13, 7));  // latin, the one chosen so far
  EXPECT_FALSE(isMarked(13, 8));
}

// A subject keeps its alphabet when its description changes, and the field takes its letters;
// the choice is for new subjects only.
TEST_F(MaintenanceTest, AChangedDescriptionIsInItsSubjectsAlphabet) {
  const platform::AlphabetId russian = platform::alphabetCoded("ru").value();
  addToCatalogue("ZOO", platform::utf8ToText(russian, "ЗВЕРИ").value(), {});
  storageState.SubjectCatalogue[1].alphabet = russian;
  typeSlowly("AY");
  typeSlowly(
      U"\x01птицы\r\x18"
      U"BIRDS\r");
  EXPECT_TRUE(run(changeSubject));
  ASSERT_EQ(catalogueNames(), Words{"BIRDS"});
  const Subject& changed = storageState.SubjectCatalogue[1];
  EXPECT_EQ(changed.alphabet, russian);
  EXPECT_EQ(platform::textToUtf8(russian, changed.description.view()), "ПТИЦЫ");
  EXPECT_EQ(fake.bellCount, 1);
}

TEST_F(MaintenanceTest, NameSearchFindsTheHolderOrThePlaceInOrder) {
  useThreeSubjects();
  // FRUIT with 2 set aside is free and still belongs at 2. HOUSE with 2 set aside stays at 3:
  // positions are those of the full catalogue, not of one with the gap closed. The last name is
  // free although its first eight characters are HOUSE and blanks, so the search must not shorten
  // it.
  const SearchCase cases[] = {
      {"ANIMALS", noSubject, 1, false},
      {"BODY", noSubject, 1, true},
      {"BODYWORK", noSubject, 2, false},
      {"BOD", noSubject, 1, false},
      {"FRUIT", noSubject, 2, true},
      {"FRUIT", 2, 2, false},
      {"HOUSE", 2, 3, true},
      {"ZOO", noSubject, 4, false},
      {"HOUSEHOLDS", noSubject, 4, false},
      {"HOUSE   X", noSubject, 4, false},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name + " set aside " + std::to_string(c.setAside));
    const NameSearch search = findSubjectName(c.name, c.setAside);
    EXPECT_EQ(search.position, c.position);
    EXPECT_EQ(search.taken, c.taken);
  }
}

TEST_F(MaintenanceTest, ANewSubjectGoesWhereItsNameBelongsAndGetsItsWords) {
  addToCatalogue("BODY", "THE HUMAN BODY", {"ARM"});
  addToCatalogue("HOUSE", "THE HOUSE", {"DOOR"});
  // HOUSE is loaded at 2, the position FRUIT is about to take. Adding has to move HOUSE to 3 and
  // also replace the loaded words.
  loadWordFile(2);
  // The first Enter ends the description, the second accepts the proposed name, and the empty word
  // ends the editor. PEAR is typed first to show that the words are saved in order.
  EXPECT_TRUE(act("fruit\r\rPEAR\rAPPLE\r\r", addSubject));
  EXPECT_EQ(catalogueNames(), (Words{"BODY", "FRUIT", "HOUSE"}));
  EXPECT_EQ(storageState.SubjectCatalogue[2].description, "FRUIT");
  EXPECT_EQ(storageState.SubjectCatalogue[2].wordCount, 2);
  EXPECT_EQ(storageState.loadedSubject, 2);
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFileContent({"APPLE", "PEAR"}));
  EXPECT_EQ(catalogueFileNames(), (Words{"BODY", "FRUIT", "HOUSE"}));
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
}

TEST_F(MaintenanceTest, ANewSubjectLeftWithoutWordsIsNotSaved) {
  useThreeSubjects();
  EXPECT_TRUE(act("ANIMALS\r\r\r", addSubject));
  // Even without words the subject is listed in memory; only the writing to disk is held back.
  EXPECT_EQ(catalogueNames(), (Words{"ANIMALS", "BODY", "FRUIT", "HOUSE"}));
  EXPECT_FALSE(std::filesystem::exists(dataFile("RUBNAMEN.QZ")));
  EXPECT_FALSE(std::filesystem::exists(dataFile("ANIMALS.RBK")));
}

// A new subject whose words cannot be written is not listed in the catalogue file, where it
// would not open; it stays loaded, so the words are saved with the next change.
TEST_F(MaintenanceTest, ANewSubjectWhoseWordsWereNotSavedIsNotListedOnDisk) {
  useThreeSubjects();
  std::filesystem::create_directory(dataFile("BIRDS.RBK"));
  EXPECT_TRUE(act("BIRDS\r\rEAGLE\r\r\x1bx", addSubject));
  EXPECT_EQ(catalogueNames(), (Words{"BIRDS", "BODY", "FRUIT", "HOUSE"}));
  EXPECT_FALSE(std::filesystem::exists(dataFile("RUBNAMEN.QZ")));

  std::filesystem::remove(dataFile("BIRDS.RBK"));
  // A picks BIRDS, which sorts first. EAGLE never reached the disk, so finding it beside OWL shows
  // that the words still loaded were used.
  EXPECT_TRUE(act("AOWL\r\r", [] { editWords(WordEditMode::addWords, 0); }));
  EXPECT_EQ(readDataFile("BIRDS.RBK"), wordFileContent({"EAGLE", "OWL"}));
  EXPECT_EQ(catalogueFileNames(), (Words{"BIRDS", "BODY", "FRUIT", "HOUSE"}));
}

struct ProposalCase {
  std::string description;
  std::string proposal;
};

TEST_F(MaintenanceTest, TheNameIsProposedFromTheDescriptionAndNumberedWhenTaken) {
  addToCatalogue("ANIMAL01", "ZOO");
  addToCatalogue("ANIMALS", "FARM ANIMALS");
  addToCatalogue("CAT", "CATS");
  addToCatalogue("FRUIT", "FRUIT");
  // A proposal is the description in capitals without blanks and punctuation, cut to eight
  // characters. If the name is taken, its first six characters, filled up with $, get a two-digit
  // number: ANIMALS becomes ANIMAL and, with 01 in use, ANIMAL02. FRUIT is not numbered, since its
  // holder has the very description typed. The underscore and dots belong to the field on screen,
  // not to the name.
  const ProposalCase cases[] = {
      {"ANIMALS", "ANIMAL02"},
      {"CAT", "CAT$$$01"},
      {"FRUIT", "FRUIT_.."},
      {"sea life", "SEALIFE_"},
      {"MY HOUSE: A.B*C?D/E\\F", "MYHOUSEA"},
      {"   ", "_......."},
  };
  for (const ProposalCase& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_FALSE(act(c.description + "\r", addSubject));
    EXPECT_EQ(proposedName(), c.proposal);
    closeAllWindows();
  }
}

TEST_F(MaintenanceTest, WithAllNinetyNineNumbersTakenTheProposalEndsAtNinetyNine) {
  addToCatalogue("CAT", "CATS");
  for (int k = 1; k <= 99; ++k) {
    addToCatalogue(std::string("CAT$$$") + (k < 10 ? "0" : "") + std::to_string(k), "CATS");
  }
  // With 01 to 99 in use the numbering stops, and the proposal is a name that is already held.
  EXPECT_FALSE(act("CAT\r", addSubject));
  EXPECT_EQ(proposedName(), "CAT$$$99");
}

TEST_F(MaintenanceTest, AnExistingNameOpensThatSubjectInTheEditorEvenAtTwoHundred) {
  addNumberedSubjects(200);
  writeWordFile("S100", {"WORD"});
  storageState.SubjectCatalogue[100].wordCount = 1;
  // \x18 empties the name field, so S100 replaces the proposal. The limit of 200 does not matter
  // here because nothing is inserted.
  EXPECT_FALSE(act("SUBJECT 100\r\x18S100\r", addSubject));
  EXPECT_TRUE(screenShows("ADD OR DELETE WORDS"));
  EXPECT_TRUE(screenShows(" Description     : SUBJECT 100"));
  EXPECT_EQ(fake.textAt(7, 8, 6), "  WORD");
  EXPECT_EQ(storageState.subjectCount, 200);
  EXPECT_EQ(storageState.loadedSubject, 100);
}

TEST_F(MaintenanceTest, ANewNameAtTwoHundredSubjectsShowsTheMaximumDialog) {
  addNumberedSubjects(200);
  // This run stops in the dialog so that its text can be read. The one after restart sends one
  // more key, which closes it.
  EXPECT_FALSE(act("ZEBRAS\r\r", addSubject));
  EXPECT_TRUE(screenShows("MAXIMUM NUMBER OF SUBJECTS REACHED"));
  EXPECT_TRUE(screenShows(" You reached the maximum number of subjects. "));
  EXPECT_TRUE(screenShows(" You can not add new subjects. "));

  restart();
  addNumberedSubjects(200);
  EXPECT_TRUE(act("ZEBRAS\r\rx", addSubject));
  EXPECT_EQ(storageState.subjectCount, 200);
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
}

TEST_F(MaintenanceTest, EscOrAnEmptyAnswerCancelsAddingSilently) {
  // In order: Esc at the description, Esc at the name, a blank description whose proposal is
  // empty, and a proposal cleared with \x18. An empty name counts as giving up, so there is no
  // bell.
  for (const std::string keys : {"\x1b", "ANIMALS\r\x1b", "   \r\r", "ANIMALS\r\x18\r"}) {
    SCOPED_TRACE(keys);
    restart();
    useThreeSubjects();
    const std::string before = fake.screenText();
    EXPECT_TRUE(act(keys, addSubject));
    EXPECT_EQ(storageState.subjectCount, 3);
    EXPECT_EQ(fake.bellCount, 0);
    EXPECT_EQ(fake.screenText(), before);
  }
}

TEST_F(MaintenanceTest, DeletingRemovesTheSubjectAndItsWordFile) {
  useThreeSubjects();
  // x and ? do not answer the question and beep once each; y is accepted in lower case too.
  EXPECT_TRUE(act("Bx?y", deleteSubject));
  EXPECT_EQ(fake.bellCount, 2);
  EXPECT_EQ(catalogueNames(), (Words{"BODY", "HOUSE"}));
  // HOUSE moved from 3 to 2, so its old slot, now past the count, has to be emptied.
  EXPECT_TRUE(storageState.SubjectCatalogue[3].name.empty());
  EXPECT_EQ(storageState.loadedSubject, 0);
  EXPECT_FALSE(std::filesystem::exists(dataFile("FRUIT.RBK")));
  EXPECT_EQ(catalogueFileNames(), (Words{"BODY", "HOUSE"}));
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
}

TEST_F(MaintenanceTest, TheQuestionNamesTheSubjectInItsAlphabet) {
  addSubjectIn("el", "FISH", "ΨΑΡΙΑ");
  EXPECT_FALSE(act("A", deleteSubject));  // stops at the question
  EXPECT_TRUE(screenShows("SUBJECT : ΨΑΡΙΑ"));
}

TEST_F(MaintenanceTest, AnsweringNoKeepsTheSubject) {
  useThreeSubjects();
  EXPECT_TRUE(act("Bn", deleteSubject));
  EXPECT_EQ(storageState.subjectCount, 3);
  EXPECT_TRUE(std::filesystem::exists(dataFile("FRUIT.RBK")));
  EXPECT_FALSE(std::filesystem::exists(dataFile("RUBNAMEN.QZ")));
}

// Deleting needs no words: a subject whose word file is missing goes without a dialog, whether
// its words were loaded before the file went or not.
TEST_F(MaintenanceTest, ASubjectWithoutItsWordFileCanBeDeleted) {
  for (const bool loadedBefore : {true, false}) {
    SCOPED_TRACE(loadedBefore ? "loaded before" : "not loaded");
    restart();
    useThreeSubjects();
    if (loadedBefore) loadWordFile(2);
    std::filesystem::remove(dataFile("FRUIT.RBK"));
    EXPECT_TRUE(act("BY", deleteSubject));
    EXPECT_FALSE(screenShows("ERROR WHILE READING"));
    EXPECT_EQ(catalogueNames(), (Words{"BODY", "HOUSE"}));
    EXPECT_EQ(catalogueFileNames(), (Words{"BODY", "HOUSE"}));
    EXPECT_EQ(screenState.windowStack.windowDepth, 0);
  }
}

// The catalogue without the subject reaches the disk before the word file goes: a catalogue save
// that is skipped leaves the word file, and a word file that cannot go is left over, harmless.
TEST_F(MaintenanceTest, TheWordFileGoesOnlyAfterTheCatalogueIsSaved) {
  useThreeSubjects();
  std::filesystem::create_directory(dataFile("RUBNAMEN.QZ"));  // the catalogue cannot be replaced
  EXPECT_TRUE(act("BY\x1b", deleteSubject));
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFileContent({"APPLE", "PEAR"}));

  restart();
  useThreeSubjects();
  std::filesystem::remove(dataFile("FRUIT.RBK"));
  std::filesystem::create_directory(dataFile("FRUIT.RBK"));  // cannot be deleted as a file
  // The dialog is about the word file: the catalogue on disk already lacks FRUIT while the
  // deletion still waits for an answer.
  EXPECT_FALSE(act("BY", deleteSubject));
  EXPECT_TRUE(screenShows("ERROR WHILE READING"));
  EXPECT_EQ(catalogueFileNames(), (Words{"BODY", "HOUSE"}));
  restart();
  useThreeSubjects();
  std::filesystem::remove(dataFile("FRUIT.RBK"));
  std::filesystem::create_directory(dataFile("FRUIT.RBK"));
  EXPECT_TRUE(act("BY\x1b", deleteSubject));
  EXPECT_EQ(catalogueNames(), (Words{"BODY", "HOUSE"}));
  EXPECT_EQ(catalogueFileNames(), (Words{"BODY", "HOUSE"}));
}

TEST_F(MaintenanceTest, ChangingMovesTheSubjectAndItsWordFileToTheNewName) {
  useThreeSubjects();
  // APPLESANDPEARS cut to eight characters gives APPLESAN. That sorts before BODY, so the subject
  // moves from 2 to 1 and loadedSubject has to follow it.
  EXPECT_TRUE(act("BYAPPLES AND PEARS\r\r", changeSubject));
  EXPECT_EQ(catalogueNames(), (Words{"APPLESAN", "BODY", "HOUSE"}));
  EXPECT_EQ(storageState.SubjectCatalogue[1].description, "APPLES AND PEARS");
  EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, 2);
  EXPECT_EQ(storageState.loadedSubject, 1);
  EXPECT_EQ(readDataFile("APPLESAN.RBK"), wordFileContent({"APPLE", "PEAR"}));
  EXPECT_FALSE(std::filesystem::exists(dataFile("FRUIT.RBK")));
  EXPECT_EQ(catalogueFileNames(), (Words{"APPLESAN", "BODY", "HOUSE"}));
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
}

// A subject of another alphabet keeps it under its new name: the entry moves with the words.
TEST_F(MaintenanceTest, ChangingASubjectOfAnotherAlphabetMovesItsEntry) {
  useThreeSubjects();
  storageState.SubjectCatalogue[2].alphabet = *platform::alphabetCoded("ru");
  const std::string words = "ГРУША\r\n1\r\nЯБЛОКО\r\n0\r\n";
  writeDataFile("FRUIT.RBK", words);
  EXPECT_TRUE(act("BYAPPLES AND PEARS\r\r", changeSubject));
  EXPECT_EQ(catalogueNames(), (Words{"APPLESAN", "BODY", "HOUSE"}));
  EXPECT_EQ(storageState.SubjectCatalogue[1].alphabet, *platform::alphabetCoded("ru"));
  EXPECT_EQ(readDataFile("APPLESAN.RBK"), words);
  EXPECT_FALSE(std::filesystem::exists(dataFile("FRUIT.RBK")));
  EXPECT_EQ(readDataFile("RUBNAMEN.ABC"), "APPLESAN\r\nru\r\n");
}

// The description is typed in the subject's letters; file names stay ASCII, so none is proposed.
TEST_F(MaintenanceTest, ANewDescriptionIsTypedInTheSubjectsAlphabet) {
  const platform::AlphabetId greek = addSubjectIn("el", "FISH", "ΨΑΡΙΑ");
  typeSlowly(U"Ayψαρια λιμνων\rLAKE\r");  // the name typed after an empty proposal
  EXPECT_TRUE(run(changeSubject));
  EXPECT_EQ(catalogueNames(), (Words{"LAKE"}));
  EXPECT_EQ(storageState.SubjectCatalogue[1].alphabet, greek);
  EXPECT_EQ(platform::textToUtf8(greek, storageState.SubjectCatalogue[1].description),
            "ΨΑΡΙΑ ΛΙΜΝΩΝ");
}

TEST_F(MaintenanceTest, ChangingOnlyTheDescriptionKeepsTheWordFile) {
  useThreeSubjects();
  // The literal is split after \x18 because F is a hex digit and would become part of the escape.
  // FRUIT is the subject's own name, so it does not count as taken.
  EXPECT_TRUE(
      act("BySWEET FRUIT\r\x18"
          "FRUIT\r",
          changeSubject));
  EXPECT_EQ(catalogueNames(), (Words{"BODY", "FRUIT", "HOUSE"}));
  EXPECT_EQ(storageState.SubjectCatalogue[2].description, "SWEET FRUIT");
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFileContent({"APPLE", "PEAR"}));
}

TEST_F(MaintenanceTest, ChangingToANameHeldByAnotherSubjectChangesNothing) {
  // Only the first key string tries a name held by another subject. The others answer no, press
  // Esc at the question and press Esc at the name.
  for (const std::string keys : {"BYX\r\x18HOUSE\r", "BN", "BY\x1b", "BYSWEET\r\x1b"}) {
    SCOPED_TRACE(keys);
    restart();
    useThreeSubjects();
    EXPECT_TRUE(act(keys, changeSubject));
    EXPECT_EQ(catalogueNames(), (Words{"BODY", "FRUIT", "HOUSE"}));
    EXPECT_EQ(storageState.SubjectCatalogue[2].description, "FRUIT");
    EXPECT_EQ(fake.bellCount, 0);
    EXPECT_TRUE(std::filesystem::exists(dataFile("FRUIT.RBK")));
    EXPECT_FALSE(std::filesystem::exists(dataFile("RUBNAMEN.QZ")));
  }
}

// Without its words under the new name the change is given up: the subject keeps its old name
// and description, and its words stay where they were.
TEST_F(MaintenanceTest, ASkippedSaveUnderTheNewNameKeepsTheOldWordFile) {
  useThreeSubjects();
  std::filesystem::create_directory(dataFile("APPLESAN.RBK"));
  EXPECT_FALSE(act("BYAPPLES AND PEARS\r\r", changeSubject));
  EXPECT_TRUE(screenShows("ERROR WHILE READING FROM / WRITING TO DISK."));

  restart();
  useThreeSubjects();
  std::filesystem::create_directory(dataFile("APPLESAN.RBK"));
  // The words are the first thing written, so after Esc there is no catalogue file to undo, and
  // the old name and description are kept in memory.
  EXPECT_TRUE(act("BYAPPLES AND PEARS\r\r\x1b", changeSubject));
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFileContent({"APPLE", "PEAR"}));
  EXPECT_EQ(catalogueNames(), (Words{"BODY", "FRUIT", "HOUSE"}));
  EXPECT_EQ(storageState.SubjectCatalogue[2].description, "FRUIT");
  EXPECT_EQ(storageState.loadedSubject, 2);
  EXPECT_FALSE(std::filesystem::exists(dataFile("RUBNAMEN.QZ")));
}

// With the catalogue not saved, the catalogue on disk still names the old file, so it stays.
TEST_F(MaintenanceTest, ASkippedCatalogueSaveKeepsTheOldWordFile) {
  useThreeSubjects();
  std::filesystem::create_directory(dataFile("RUBNAMEN.QZ"));
  EXPECT_TRUE(act("BYAPPLES AND PEARS\r\r\x1b", changeSubject));
  EXPECT_EQ(readDataFile("FRUIT.RBK"), wordFileContent({"APPLE", "PEAR"}));
  // The words were written under the new name before the catalogue save failed, so both files
  // exist.
  EXPECT_EQ(readDataFile("APPLESAN.RBK"), wordFileContent({"APPLE", "PEAR"}));
  EXPECT_EQ(catalogueNames(), (Words{"APPLESAN", "BODY", "HOUSE"}));
}

// A name that differs only in case leads to the same file: it is replaced in place, never deleted.
TEST_F(MaintenanceTest, ANameChangedOnlyInCaseKeepsTheWordFile) {
  addToCatalogue("fruit", "FRUIT", {"APPLE", "PEAR"});
  EXPECT_TRUE(
      act("AYSWEET FRUIT\r\x18"
          "FRUIT\r",
          changeSubject));
  EXPECT_EQ(catalogueNames(), (Words{"FRUIT"}));
  EXPECT_EQ(readDataFile("fruit.RBK"), wordFileContent({"APPLE", "PEAR"}));
  EXPECT_EQ(catalogueFileNames(), (Words{"FRUIT"}));
  EXPECT_FALSE(std::filesystem::exists(dataFile("fruit.RBK.BAK")));
}

}  // namespace
