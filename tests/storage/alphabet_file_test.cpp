// Subjects of other alphabets on disk: their words and descriptions in UTF-8, their alphabets in
// the file beside the catalogue, which follows every change of the catalogue and is there only
// while a subject needs it.

#include "storage/alphabet_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/data_files.h"
#include "platform/keys/key_codes.h"
#include "platform/text/alphabets.h"
#include "storage/catalogue.h"
#include "storage/loaded_words.h"
#include "storage/storage_state.h"
#include "storage/subject_save.h"
#include "storage/word_file.h"
#include "storage_test.h"
#include "support/plain_saves.h"

namespace {

using platform::AlphabetId;

const AlphabetId russian = *platform::alphabetCoded("ru");
const AlphabetId latin = platform::latinAlphabet;

std::string textOf(AlphabetId alphabet, std::string_view utf8) {
  if (alphabet == latin) return std::string(utf8);
  return platform::utf8ToText(alphabet, utf8).value();
}

class AlphabetFileTest : public StorageTest {
 protected:
  // A new subject saved as the editor or an import saves one; the texts in UTF-8.
  void saveNewSubject(const char* name, std::string_view description, AlphabetId alphabet,
                      const std::vector<std::string>& words) {
    bool saved = false;
    ASSERT_TRUE(run([&] {
      const std::int16_t position = insertNewSubject(name, textOf(alphabet, description), alphabet);
      for (const std::string& word : words) insertLoadedWord(position, textOf(alphabet, word));
      saved = saveSubjectWords(position, [] {});
    }));
    ASSERT_TRUE(saved);
  }
  void deleteSubject(const char* name) {
    ASSERT_TRUE(run([&] { changeCatalogue([&] { removeSubjectNamed(name); }); }));
  }
  // A fresh run that reads the catalogue.
  void startAgain() {
    resetStorageState();
    ASSERT_TRUE(runFileOperation(loadCatalogue));
    ASSERT_FALSE(outcome.fileSkipped);
  }
  const Subject& subjectNamedNow(const char* name) {
    return storageState.SubjectCatalogue[subjectNamed(name)];
  }
  std::vector<std::string> loadedWords(const char* name) {
    const std::int16_t position = subjectNamed(name);
    EXPECT_TRUE(runFileOperation([&] { return loadWordFile(position); }));
    std::vector<std::string> words;
    for (int j = 1; j <= storageState.SubjectCatalogue[position].wordCount; ++j)
      words.push_back(platform::textToUtf8(subjectNamedNow(name).alphabet,
                                           storageState.WordList[j].text.view()));
    return words;
  }
  bool alphabetFileThere() const { return std::filesystem::exists(dataFile("RUBNAMEN.ABC")); }
  // A run whose one subject, the Russian ZOO, is loaded with its word КОТ.
  void startWithRussianZooLoaded() {
    writeDataFile("RUBNAMEN.QZ", "1\r\nZOO\r\nЗВЕРИ\r\n1\r\n");
    writeDataFile("RUBNAMEN.ABC", "ZOO\r\nru\r\n");
    writeDataFile("ZOO.RBK", "КОТ\r\n0\r\n");
    startAgain();
    ASSERT_EQ(loadedWords("ZOO"), std::vector<std::string>{"КОТ"});
  }
  // What another run leaves when it deletes ZOO and adds a latin ZOO with the word CAT.
  void anotherRunPutsALatinZooInItsPlace() {
    std::filesystem::remove(dataFile("RUBNAMEN.ABC"));
    writeDataFile("RUBNAMEN.QZ", "1\r\nZOO\r\nZOO\r\n1\r\n");
    writeDataFile("ZOO.RBK", "CAT\r\n0\r\n");
  }
};

TEST_F(AlphabetFileTest, ASubjectOfAnotherAlphabetIsStoredInUtf8AndReadBackInItsAlphabet) {
  saveNewSubject("ZOO", "Животные", russian, {"КОТ", "ЁЖ"});
  saveNewSubject("FRUIT", "FRUIT", latin, {"PEAR"});
  EXPECT_EQ(readDataFile("RUBNAMEN.ABC"), "ZOO\r\nru\r\n");
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "2\r\nFRUIT\r\nFRUIT\r\n1\r\nZOO\r\nЖивотные\r\n2\r\n");
  EXPECT_EQ(readDataFile("ZOO.RBK"), "ЁЖ\r\n0\r\nКОТ\r\n0\r\n");
  EXPECT_EQ(readDataFile("FRUIT.RBK"), "PEAR\r\n0\r\n");

  startAgain();
  EXPECT_EQ(subjectNamedNow("ZOO").alphabet, russian);
  EXPECT_EQ(subjectNamedNow("ZOO").description, textOf(russian, "Животные"));
  EXPECT_EQ(subjectNamedNow("FRUIT").alphabet, latin);
  EXPECT_EQ(loadedWords("ZOO"), (std::vector<std::string>{"ЁЖ", "КОТ"}));
}

// Thirty characters of a description and nineteen of a word fit whatever their UTF-8 length.
TEST_F(AlphabetFileTest, TheLimitsCountCharactersNotBytes) {
  const std::string description = "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ";
  const std::string word = "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ";
  saveNewSubject("LONG", description, russian, {word});
  startAgain();
  EXPECT_EQ(subjectNamedNow("LONG").description, textOf(russian, description));
  EXPECT_EQ(loadedWords("LONG"), (std::vector<std::string>{word}));
}

TEST_F(AlphabetFileTest, ADirectoryOfLatinSubjectsGetsNoAlphabetFile) {
  saveNewSubject("FRUIT", "FRUIT", latin, {"PEAR"});
  deleteSubject("FRUIT");
  EXPECT_EQ(dataListing(), "FRUIT.RBK RUBNAMEN.QZ");
}

// An entry goes with its subject, and the file with the last entry.
TEST_F(AlphabetFileTest, DeletedSubjectsTakeTheirEntriesAndTheLastOneTheFile) {
  saveNewSubject("ZOO", "ZOO", russian, {"КОТ"});
  saveNewSubject("MIFY", "MIFY", *platform::alphabetCoded("el"), {"ΔΙΑΣ"});
  saveNewSubject("FRUIT", "FRUIT", latin, {"PEAR"});
  EXPECT_EQ(readDataFile("RUBNAMEN.ABC"), "MIFY\r\nel\r\nZOO\r\nru\r\n");
  deleteSubject("ZOO");
  EXPECT_EQ(readDataFile("RUBNAMEN.ABC"), "MIFY\r\nel\r\n");
  deleteSubject("MIFY");
  EXPECT_FALSE(alphabetFileThere());
  startAgain();
  EXPECT_EQ(storageState.subjectCount, 1);
}

// An entry whose name the catalogue does not hold is left over from a change that did not reach
// the catalogue: it does not make a latin subject of that name another alphabet's, and goes with
// the next change.
TEST_F(AlphabetFileTest, EntriesOfNamesNotInTheCatalogueArePassedOverAndDropped) {
  writeDataFile("RUBNAMEN.QZ", "1\r\nFRUIT\r\nFRUIT\r\n1\r\n");
  writeDataFile("FRUIT.RBK", "PEAR\r\n0\r\n");
  writeDataFile("RUBNAMEN.ABC", "BIRDS\r\nru\r\n");
  startAgain();
  saveNewSubject("BIRDS", "BIRDS", latin, {"OWL"});
  EXPECT_EQ(subjectNamedNow("BIRDS").alphabet, latin);
  EXPECT_EQ(readDataFile("BIRDS.RBK"), "OWL\r\n0\r\n");
  EXPECT_FALSE(alphabetFileThere());
  startAgain();
  EXPECT_EQ(subjectNamedNow("BIRDS").alphabet, latin);
}

// Lines passed over: a code this program does not know, the latin one (never written), a name
// without its code, a second entry of a name, a name that is no UTF-8, and a file without entries
// (never written either). The dialog says the file is damaged, ESC goes on with the entries read,
// and the file is kept as it was before it is first replaced.
TEST_F(AlphabetFileTest, ADamagedAlphabetFileIsReadAsFarAsItGoesSaidAndKept) {
  const struct {
    const char* what;
    std::string content;
    std::string kept;  // what the next save writes
  } cases[] = {
      {"codes unknown, latin or missing",
       "ZOO\r\nru\r\nFRUIT\r\nxx\r\nPLANTS\r\nlatin\r\nTREES\r\n", "ZOO\r\nru\r\n"},
      {"two entries of a name", "TREES\r\nel\r\nZOO\r\nru\r\nZOO\r\nel\r\n",
       "TREES\r\nel\r\nZOO\r\nru\r\n"},
      {"a name that is no UTF-8",
       "TR\xff"
       "EES\r\nel\r\nZOO\r\nru\r\n",
       "ZOO\r\nru\r\n"},
      {"no entries", "\r\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dataFile("RUBNAMEN.ABC.BAK"));
    std::filesystem::remove(dataFile("BIRDS.RBK"));
    writeDataFile("RUBNAMEN.QZ",
                  "3\r\nFRUIT\r\nFRUIT\r\n0\r\nTREES\r\nTREES\r\n0\r\nZOO\r\nZOO\r\n0\r\n");
    writeDataFile("RUBNAMEN.ABC", c.content);
    resetStorageState();
    EXPECT_FALSE(runFileOperation(loadCatalogue));  // the dialog waits
    EXPECT_TRUE(screenShows("Wrong file-format."));
    closeAllWindows();

    fake.pushKey(platform::character::escape);
    startAgain();
    EXPECT_EQ(subjectNamedNow("ZOO").alphabet, c.kept.empty() ? latin : russian);
    EXPECT_EQ(subjectNamedNow("FRUIT").alphabet, latin);
    saveNewSubject("BIRDS", "BIRDS", latin, {"OWL"});
    EXPECT_EQ(readDataFile("RUBNAMEN.ABC.BAK"), c.content);
    EXPECT_EQ(c.kept.empty() ? "none" : readDataFile("RUBNAMEN.ABC"),
              c.kept.empty() ? "none" : c.kept);
    EXPECT_EQ(alphabetFileThere(), !c.kept.empty());
  }
}

// A file mended while the dialog waits is read again with ENTER.
TEST_F(AlphabetFileTest, AnAlphabetFileMendedWhileTheDialogWaitsIsReadAgain) {
  writeDataFile("RUBNAMEN.QZ", "1\r\nZOO\r\nZOO\r\n0\r\n");
  writeDataFile("RUBNAMEN.ABC", "ZOO\r\nxx\r\n");
  resetStorageState();
  EXPECT_FALSE(runFileOperation(loadCatalogue));
  writeDataFile("RUBNAMEN.ABC", "ZOO\r\nru\r\n");
  fake.pushKey(platform::character::enter);
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  EXPECT_EQ(subjectNamedNow("ZOO").alphabet, russian);
}

// A description that is no text of its alphabet keeps what it can, with '?' for the rest; the
// catalogue is kept as it was before it is first replaced.
TEST_F(AlphabetFileTest, ADescriptionOutsideItsAlphabetIsReadWithMarksAndTheCatalogueKept) {
  const std::string catalogue = "1\r\nZOO\r\nΖΩΑ Звери\r\n0\r\n";
  writeDataFile("RUBNAMEN.QZ", catalogue);
  writeDataFile("RUBNAMEN.ABC", "ZOO\r\nru\r\n");
  startAgain();
  EXPECT_EQ(subjectNamedNow("ZOO").description, textOf(russian, "??? Звери"));
  saveNewSubject("BIRDS", "BIRDS", latin, {"OWL"});
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ.BAK"), catalogue);
}

// A word file changed by hand: the lines that are words of the subject's alphabet are read, the
// dialog says the file is damaged, and the file is kept as it was before it is first replaced.
TEST_F(AlphabetFileTest, ADamagedWordFileIsReadAsFarAsItGoesSaidAndKept) {
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"a byte that is no UTF-8", "К\xffТ\r\n0\r\nКОТ\r\n1\r\n"},
      {"a letter of another alphabet", "CAT\r\n0\r\nКОТ\r\n1\r\n"},
      {"a sign that is no letter", "КОТ-2\r\n0\r\nКОТ\r\n1\r\n"},
      {"a character cut short", "КОТ\r\n1\r\nЁ\xd0"},
      {"a letter in too many bytes", "К\xe0\x90\x9eТ\r\n0\r\nКОТ\r\n1\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dataFile("ZOO.RBK.BAK"));
    writeDataFile("RUBNAMEN.QZ", "1\r\nZOO\r\nZOO\r\n1\r\n");
    writeDataFile("RUBNAMEN.ABC", "ZOO\r\nru\r\n");
    writeDataFile("ZOO.RBK", c.content);
    startAgain();
    EXPECT_FALSE(runFileOperation([] { return loadWordFile(1); }));  // the dialog waits
    EXPECT_TRUE(screenShows("Wrong file-format."));
    closeAllWindows();

    fake.pushKey(platform::character::escape);
    ASSERT_TRUE(runFileOperation([] { return loadWordFile(1); }));
    EXPECT_FALSE(outcome.fileSkipped);
    EXPECT_EQ(storageState.SubjectCatalogue[1].wordCount, 1);
    EXPECT_EQ(storageState.WordList[1].text, textOf(russian, "КОТ"));
    EXPECT_TRUE(storageState.WordList[1].used);
    ASSERT_TRUE(runFileOperation([] { return saveWordFile(1); }));
    EXPECT_EQ(readDataFile("ZOO.RBK.BAK"), c.content);
    EXPECT_EQ(readDataFile("ZOO.RBK"), "КОТ\r\n1\r\n");
  }
}

// Small letters in a file changed by hand are the capitals the program writes.
TEST_F(AlphabetFileTest, SmallLettersOfAWordFileAreTakenAsCapitals) {
  writeDataFile("RUBNAMEN.QZ", "1\r\nZOO\r\nZOO\r\n1\r\n");
  writeDataFile("RUBNAMEN.ABC", "ZOO\r\nru\r\n");
  writeDataFile("ZOO.RBK", "кот\r\n0\r\n");
  startAgain();
  EXPECT_EQ(loadedWords("ZOO"), (std::vector<std::string>{"КОТ"}));
}

// Another run changed the catalogue after this run read it: each run's subject keeps its
// alphabet, and a new subject does not join one of another alphabet that took its name.
TEST_F(AlphabetFileTest, TwoRunsAddingSubjectsOfDifferentAlphabetsKeepBoth) {
  // This run reads a catalogue of FRUIT alone.
  const auto startWithFruit = [this] {
    std::filesystem::remove(dataFile("RUBNAMEN.ABC"));
    writeDataFile("RUBNAMEN.QZ", "1\r\nFRUIT\r\nFRUIT\r\n0\r\n");
    startAgain();
  };
  // The other run's catalogue, and with alphabets its Russian ZOO.
  const auto otherRunAdds = [this](const std::string& catalogue, const std::string& alphabets) {
    writeDataFile("RUBNAMEN.QZ", catalogue);
    if (alphabets.empty()) return;
    writeDataFile("ZOO.RBK", "КОТ\r\n0\r\n");
    writeDataFile("RUBNAMEN.ABC", alphabets);
  };
  const struct {
    const char* what;
    std::string otherCatalogue;
    std::string otherAlphabets;
    const char* name;
    const char* description;
    AlphabetId alphabet;
    std::string savedCatalogue;
  } cases[] = {
      {"the other run added a Russian subject, this one a latin one",
       "2\r\nFRUIT\r\nFRUIT\r\n0\r\nZOO\r\nЗвери\r\n1\r\n", "ZOO\r\nru\r\n", "BIRDS", "BIRDS",
       latin, "3\r\nBIRDS\r\nBIRDS\r\n1\r\nFRUIT\r\nFRUIT\r\n0\r\nZOO\r\nЗвери\r\n1\r\n"},
      {"the other run added a latin subject, this one a Russian one",
       "2\r\nBIRDS\r\nBIRDS\r\n0\r\nFRUIT\r\nFRUIT\r\n0\r\n", "", "ZOO", "Звери", russian,
       "3\r\nBIRDS\r\nBIRDS\r\n0\r\nFRUIT\r\nFRUIT\r\n0\r\nZOO\r\nЗвери\r\n1\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    startWithFruit();
    otherRunAdds(c.otherCatalogue, c.otherAlphabets);
    saveNewSubject(c.name, c.description, c.alphabet, {c.alphabet == latin ? "OWL" : "КОТ"});
    EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), c.savedCatalogue);
    EXPECT_EQ(readDataFile("RUBNAMEN.ABC"), "ZOO\r\nru\r\n");
    EXPECT_EQ(subjectNamedNow("ZOO").alphabet, russian);
  }

  // Both added ZOO with one description, the other run in Russian: this run's takes a new name.
  startWithFruit();
  otherRunAdds("2\r\nFRUIT\r\nFRUIT\r\n0\r\nZOO\r\nZOO\r\n1\r\n", "ZOO\r\nru\r\n");
  saveNewSubject("ZOO", "ZOO", latin, {"CAT"});
  EXPECT_EQ(readDataFile("ZOO.RBK"), "КОТ\r\n0\r\n");
  EXPECT_EQ(readDataFile("ZOO$$$01.RBK"), "CAT\r\n0\r\n");
  EXPECT_EQ(readDataFile("RUBNAMEN.ABC"), "ZOO\r\nru\r\n");
}

// While this run edits its Russian ZOO, another deletes it and adds a latin ZOO: this run's words
// neither join the latin subject, garbled as latin, nor turn it Russian; they keep their alphabet
// under a name of their own, as a new subject whose name another run took does.
TEST_F(AlphabetFileTest, ASubjectAnotherRunReplacedInAnotherAlphabetIsNotJoined) {
  startWithRussianZooLoaded();
  insertLoadedWord(1, textOf(russian, "ЁЖ"));
  anotherRunPutsALatinZooInItsPlace();
  bool saved = false;
  ASSERT_TRUE(run([&] { saved = saveSubjectWords(1, [] {}); }));
  EXPECT_TRUE(saved);
  EXPECT_EQ(readDataFile("ZOO.RBK"), "CAT\r\n0\r\n");
  EXPECT_EQ(readDataFile("ZOO$$$01.RBK"), "ЁЖ\r\n0\r\nКОТ\r\n0\r\n");
  EXPECT_EQ(readDataFile("RUBNAMEN.ABC"), "ZOO$$$01\r\nru\r\n");
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "2\r\nZOO\r\nZOO\r\n1\r\nZOO$$$01\r\nЗВЕРИ\r\n2\r\n");
}

// While this run edits its Russian ZOO, another renames it BEASTS: this run's ZOO comes back
// Russian beside it, with this run's words, and both are named in the alphabet file.
TEST_F(AlphabetFileTest, ASubjectAnotherRunRenamedComesBackInItsAlphabet) {
  startWithRussianZooLoaded();
  insertLoadedWord(1, textOf(russian, "ЁЖ"));
  writeDataFile("RUBNAMEN.ABC", "BEASTS\r\nru\r\n");
  writeDataFile("RUBNAMEN.QZ", "1\r\nBEASTS\r\nЗВЕРИ\r\n1\r\n");
  std::filesystem::rename(dataFile("ZOO.RBK"), dataFile("BEASTS.RBK"));
  bool saved = false;
  ASSERT_TRUE(run([&] { saved = saveSubjectWords(1, [] {}); }));
  EXPECT_TRUE(saved);
  EXPECT_EQ(readDataFile("BEASTS.RBK"), "КОТ\r\n0\r\n");
  EXPECT_EQ(readDataFile("ZOO.RBK"), "ЁЖ\r\n0\r\nКОТ\r\n0\r\n");
  EXPECT_EQ(readDataFile("RUBNAMEN.ABC"), "BEASTS\r\nru\r\nZOO\r\nru\r\n");
  startAgain();
  EXPECT_EQ(subjectNamedNow("BEASTS").alphabet, russian);
  EXPECT_EQ(subjectNamedNow("ZOO").alphabet, russian);
}

// The same while this run only saves the used flags of its Russian ZOO, after a puzzle: the latin
// ZOO keeps its words, and this run's Russian ones go to a backup, not into the latin word file.
TEST_F(AlphabetFileTest, UsedFlagsOfASubjectAnotherRunReplacedInAnotherAlphabetAreSetAside) {
  startWithRussianZooLoaded();
  storageState.WordList[1].used = true;
  anotherRunPutsALatinZooInItsPlace();
  ASSERT_TRUE(runFileOperation([] { return saveWordFile(1); }));
  EXPECT_EQ(readDataFile("ZOO.RBK"), "CAT\r\n0\r\n");
  EXPECT_EQ(readDataFile("ZOO.RBK.BAK"), "КОТ\r\n1\r\n");
  EXPECT_FALSE(alphabetFileThere());
}

// Another run saves between this run's read of the alphabets and its read of the catalogue: just
// before the catalogue is read, as the program's own reads go.
class OtherRunSavesBeforeTheCatalogueIsRead final : public platform::HostFiles {
 public:
  explicit OtherRunSavesBeforeTheCatalogueIsRead(std::function<void()> otherRunSaves)
      : otherRunSaves_(std::move(otherRunSaves)) {}
  platform::IoCondition readTextLines(std::string_view dosName,
                                      std::vector<std::string>& lines) override {
    if (dosName.ends_with("RUBNAMEN.QZ") && otherRunSaves_) std::exchange(otherRunSaves_, {})();
    return platform::HostFiles::readTextLines(dosName, lines);
  }

 private:
  std::function<void()> otherRunSaves_;
};

// The catalogue read may then be newer than the alphabets read: its new subject of another
// alphabet is read in it all the same, at start-up and in a reading again.
TEST_F(AlphabetFileTest, ACatalogueSavedWhileTheAlphabetsWereReadIsReadWithTheNewOnes) {
  const auto loads = {+[] { return loadCatalogue(); },
                      +[] {
                        reloadCatalogue();
                        return FileOutcome{};
                      }};
  for (const auto load : loads) {
    std::filesystem::remove(dataFile("RUBNAMEN.ABC"));
    writeDataFile("RUBNAMEN.QZ", "1\r\nFRUIT\r\nFRUIT\r\n0\r\n");
    resetStorageState();
    OtherRunSavesBeforeTheCatalogueIsRead files([this] {
      writeDataFile("RUBNAMEN.ABC", "ZOO\r\nru\r\n");
      writeDataFile("RUBNAMEN.QZ", "2\r\nFRUIT\r\nFRUIT\r\n0\r\nZOO\r\nЗвери\r\n0\r\n");
    });
    platform::installFiles(files);
    const bool ended = runFileOperation(load);
    platform::installHostFiles();
    ASSERT_TRUE(ended);
    ASSERT_EQ(storageState.subjectCount, 2);
    EXPECT_EQ(subjectNamedNow("ZOO").alphabet, russian);
    EXPECT_EQ(subjectNamedNow("ZOO").description, textOf(russian, "Звери"));
  }
}

using AlphabetFileOrderTest = FakeFilesTest;

std::ptrdiff_t placeOf(const std::vector<std::string>& calls, const std::string& call) {
  const auto found = std::ranges::find(calls, call);
  EXPECT_NE(found, calls.end()) << call;
  return found - calls.begin();
}

// The catalogue on disk finds its subjects' alphabets at every moment: the file is written before
// the catalogue that needs an entry, and loses entries only after the catalogue without them.
TEST_F(AlphabetFileOrderTest, TheAlphabetFileIsWrittenBeforeTheCatalogueAndEmptiedAfterIt) {
  ASSERT_TRUE(run([] {
    const std::int16_t position = insertNewSubject("ZOO", "ZOO", russian);
    insertLoadedWord(position, textOf(russian, "КОТ"));
    saveSubjectWords(position, [] {});
  }));
  EXPECT_LT(placeOf(files.calls, "write C:\\RUBNAMEN.ABC"),
            placeOf(files.calls, "write C:\\RUBNAMEN.QZ"));

  files.calls.clear();
  ASSERT_TRUE(run([] { changeCatalogue([] { removeSubjectNamed("ZOO"); }); }));
  EXPECT_LT(placeOf(files.calls, "write C:\\RUBNAMEN.QZ"),
            placeOf(files.calls, "delete C:\\RUBNAMEN.ABC"));
  EXPECT_EQ(std::ranges::count(files.calls, "write C:\\RUBNAMEN.ABC"), 0);
}

// A failed write of the alphabet file is the catalogue's failure: the dialog names it, and the
// catalogue is not written without it.
TEST_F(AlphabetFileOrderTest, WithoutItsAlphabetFileTheCatalogueIsNotWritten) {
  ASSERT_TRUE(run([] {
    const std::int16_t position = insertNewSubject("ZOO", "ZOO", russian);
    insertLoadedWord(position, textOf(russian, "КОТ"));
    saveWordFile(position);
  }));
  files.failNext(platform::FileOperation::write, platform::IoCondition::diskWriteError);
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(runFileOperation([] { return changeCatalogue([] {}); }));
  EXPECT_TRUE(outcome.fileSkipped);
  EXPECT_EQ(std::ranges::count(files.calls, "write C:\\RUBNAMEN.ABC"), 1);
  EXPECT_EQ(std::ranges::count(files.calls, "write C:\\RUBNAMEN.QZ"), 0);
  EXPECT_FALSE(std::filesystem::exists(dataFile("RUBNAMEN.QZ")));
}

}  // namespace
