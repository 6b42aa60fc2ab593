// Nothing a save leaves behind loses words: whichever instant the program is stopped at in the
// middle of an operation that writes several files (a kill at any step of any of its saves), and
// whichever of its saves the user skips, the next start opens every subject with its words from
// before the operation or from after it, and no temporary file is left once it writes again.
//
// Each operation runs once to the end to count its steps and saves; then, for every step and
// every save, a child process runs it again on fresh files and stops at that step (as a kill
// would: no clean-up runs) or skips that save through the disk error dialog, and the test starts
// the program again on what the child left.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/text/alphabets.h"
#include "program_test.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "support/plain_saves.h"
#include "support/write_step_hook.h"

namespace {

using platform::IoCondition;
using platform::WriteStep;

const std::string start = "\r\r";  // the data directory confirmed

struct Operation {
  const char* name;
  std::string keys;
  // The catalogue names FRUIT in small letters, as a hand-edited one may.
  bool smallFruit = false;
  // An eleventh subject, ZOO, is Russian: its words and description in UTF-8, its alphabet in
  // the file beside the catalogue.
  bool russianZoo = false;
  // Characters typed after the keys.
  std::u32string typed = {};
};

const Operation operations[] = {
    {"add words", start + "33E" + "LOQUAT\rSOURSOP\r\r"},
    {"delete words", start + "34E" + "APPLE\rAPRICOT\r\r"},
    {"add a subject", start + "31" + "BIRDS\r\r" + "EAGLE\rOWL\r\r"},
    {"delete a subject", start + "32EY"},
    {"rename with a new name", start + "36EY" + "SWEET FRUIT\r\r"},
    {"rename with the same name", start + "36EY" + "SWEET FRUIT\r\x18" + "FRUIT\r"},
    {"rename with the same name in other case", start + "36EY" + "FRUIT\r\r", true},
    {"make a screen puzzle", start + "1E"},
    {"make a printer puzzle", start + "2E"},
    {"add a subject beside one of another alphabet", start + "31" + "BIRDS\r\r" + "EAGLE\rOWL\r\r",
     false, true},
    {"delete a subject of another alphabet", start + "32KY", false, true},
    {"rename a subject of another alphabet", start + "36KY" + "BEASTS\r\r", false, true},
    {"add a subject of another alphabet", start + "31", false, false,
     U"\x01Uзвери\r\x18ZOO\r"
     U"КОТ\rЁЖ\r\r"},
    {"add words to a subject of another alphabet", start + "33K", false, true, U"ЛИСА\r\r"},
};

// What the files hold, read as the program reads them.
struct Snapshot {
  std::map<std::string, std::string> descriptions;        // and alphabets, by subject name
  std::map<std::string, std::vector<std::string>> words;  // each word with its used flag
  std::string numbers;
};

bool holds(const std::map<std::string, std::vector<std::string>>& words, const std::string& name,
           const std::vector<std::string>& expected) {
  const auto found = words.find(name);
  return found != words.end() && found->second == expected;
}

class InterruptedSaveTest : public ProgramTest {
 protected:
  void freshFiles(const Operation& operation) {
    TearDown();
    SetUp();
    fake.emptyPollLimit = 5000;  // the word list editor polls once for every word it passes
    copySamples();
    if (operation.smallFruit) {
      std::string catalogue = readDataFile("RUBNAMEN.QZ");
      catalogue.replace(catalogue.find("\nFRUIT\r"), 7, "\nfruit\r");
      writeDataFile("RUBNAMEN.QZ", catalogue);
    }
    if (operation.russianZoo) {
      std::string catalogue = readDataFile("RUBNAMEN.QZ");
      catalogue.replace(0, 2, "11");
      writeDataFile("RUBNAMEN.QZ", catalogue + "ZOO\r\nЗВЕРИ\r\n2\r\n");
      writeDataFile("ZOO.RBK", "ЁЖ\r\n0\r\nКОТ\r\n1\r\n");
      writeDataFile("RUBNAMEN.ABC", "ZOO\r\nru\r\n");
    }
  }

  // Starts the program on the files as they are and opens every subject as a pick does; a
  // dialog on the way means a file that does not open.
  Snapshot restartAndRead() {
    Snapshot snapshot;
    fake.pushKeys(start);
    EXPECT_FALSE(runProgramToEnd());
    EXPECT_EQ(fake.screenText(), mainMenuScreen) << "start-up met a file that does not open";
    for (std::int16_t i = 1; i <= storageState.subjectCount; ++i) {
      const std::string name = storageState.SubjectCatalogue[i].name.str();
      const Subject& subject = storageState.SubjectCatalogue[i];
      snapshot.descriptions[name] = subject.description.str() + " in " +
                                    std::string(platform::alphabetOf(subject.alphabet).code);
      bool skipped = true;
      const bool opened = run([&] { skipped = loadWordFile(i).fileSkipped; }) && !skipped;
      EXPECT_TRUE(opened) << "subject " << name << " does not open";
      if (!opened) continue;
      std::vector<std::string>& words = snapshot.words[name];
      for (int j = 1; j <= storageState.SubjectCatalogue[i].wordCount; ++j) {
        words.push_back(storageState.WordList[j].text.str() +
                        (storageState.WordList[j].used ? " used" : ""));
      }
    }
    snapshot.numbers = std::to_string(storageState.printerPuzzleNumber) + " " +
                       std::to_string(storageState.screenPuzzleNumber);
    return snapshot;
  }

  // Every subject as before or as after, the catalogue and the puzzle numbers likewise.
  static void expectBeforeOrAfter(const Snapshot& now, const Snapshot& before,
                                  const Snapshot& after) {
    EXPECT_TRUE(now.descriptions == before.descriptions || now.descriptions == after.descriptions)
        << "the catalogue is neither the old nor the new one";
    for (const auto& [name, words] : now.words) {
      EXPECT_TRUE(holds(before.words, name, words) || holds(after.words, name, words))
          << "subject " << name << " shows other words than before or after";
    }
    EXPECT_TRUE(now.numbers == before.numbers || now.numbers == after.numbers) << now.numbers;
  }

  // The first write of the run removes what a stopped save left.
  void expectNoTemporaryFileAfterAWrite() {
    ASSERT_TRUE(run(savePuzzleNumbers));
    const std::string listing = dataListing();
    EXPECT_EQ(listing.find(".mazelograf-"), std::string::npos) << listing;
  }

  void pushKeys(const Operation& operation) {
    fake.pushKeys(operation.keys);
    fake.pushCharacters(operation.typed);
  }

  void runInChild(const Operation& operation, const platform::WriteStepHook& hook) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::setWriteStepHook(hook);
      pushKeys(operation);
      runProgramToEnd();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  // Runs the operation in this process to its end; counts the steps and the files written.
  void runToTheEnd(const Operation& operation, int& steps, int& writes) {
    platform::setWriteStepHook([&](WriteStep step) {
      ++steps;
      if (step == WriteStep::createTemporary) ++writes;
      return IoCondition::none;
    });
    pushKeys(operation);
    runProgramToEnd();
    platform::setWriteStepHook(nullptr);
  }

  // A hook that ends the run, as a kill would, just before the step with that number.
  static platform::WriteStepHook stopBeforeStep(int stop) {
    return [stop, steps = 0](WriteStep) mutable {
      if (++steps == stop) _exit(0);
      return IoCondition::none;
    };
  }

  // A hook that lets the file with that number fail to be created, with Esc for the disk error
  // dialog and a key for the data-loss warning that may follow (elsewhere it only beeps).
  platform::WriteStepHook skipWrite(int skipped) {
    return [this, skipped, writes = 0](WriteStep step) mutable {
      if (step != WriteStep::createTemporary || ++writes != skipped) return IoCondition::none;
      fake.pushKeys("\x1bx");
      return IoCondition::diskWriteError;
    };
  }

  void checkAfterStoppedRun(const Operation& operation, const Snapshot& before,
                            const Snapshot& after, const platform::WriteStepHook& hook) {
    freshFiles(operation);
    runInChild(operation, hook);
    expectBeforeOrAfter(restartAndRead(), before, after);
    expectNoTemporaryFileAfterAWrite();
  }
};

TEST_F(InterruptedSaveTest, EverySubjectOpensWithItsOldOrItsNewWords) {
  for (const Operation& operation : operations) {
    SCOPED_TRACE(operation.name);
    freshFiles(operation);
    const Snapshot before = restartAndRead();
    int steps = 0;
    int writes = 0;
    runToTheEnd(operation, steps, writes);
    const Snapshot after = restartAndRead();
    ASSERT_GT(writes, 0) << fake.screenText();
    ASSERT_TRUE(before.descriptions != after.descriptions || before.words != after.words ||
                before.numbers != after.numbers)
        << "the operation changed nothing";
    for (int stop = 1; stop <= steps; ++stop) {
      SCOPED_TRACE("stopped before step " + std::to_string(stop) + " of " + std::to_string(steps));
      checkAfterStoppedRun(operation, before, after, stopBeforeStep(stop));
    }
    for (int skipped = 1; skipped <= writes; ++skipped) {
      SCOPED_TRACE("file " + std::to_string(skipped) + " of " + std::to_string(writes) +
                   " skipped");
      checkAfterStoppedRun(operation, before, after, skipWrite(skipped));
    }
  }
}

}  // namespace

// A Russian subject deleted, or added, by a run stopped at any step, then a latin subject of the
// same name added: whatever entry or word file the stopped run left, the new subject is latin
// with only its own words, what was left is kept in a backup, and every other subject is as
// before.
TEST_F(InterruptedSaveTest, ALatinSubjectAddedAfterAStoppedChangeInAnotherAlphabetIsLatin) {
  const Operation addLatin{"add ZOO in latin", start + "31" + "ZOO\r\r" + "EAGLE\rOWL\r\r"};
  for (const Operation& stopped : {operations[10], operations[12]}) {
    SCOPED_TRACE(stopped.name);
    freshFiles(stopped);
    Snapshot others = restartAndRead();
    others.descriptions.erase("ZOO");
    others.words.erase("ZOO");
    int steps = 0;
    int writes = 0;
    runToTheEnd(stopped, steps, writes);
    int leftWithoutZoo = 0;
    for (int stop = 1; stop <= steps + 1; ++stop) {
      SCOPED_TRACE("stopped before step " + std::to_string(stop) + " of " + std::to_string(steps));
      freshFiles(stopped);
      runInChild(stopped, stopBeforeStep(stop));
      if (restartAndRead().descriptions.contains("ZOO")) continue;
      ++leftWithoutZoo;
      const bool wordFileLeft = std::filesystem::exists(dataFile("ZOO.RBK"));
      const std::string left = wordFileLeft ? readDataFile("ZOO.RBK") : "";
      int addSteps = 0;
      int addWrites = 0;
      runToTheEnd(addLatin, addSteps, addWrites);
      Snapshot now = restartAndRead();
      EXPECT_EQ(now.descriptions["ZOO"], "ZOO in latin");
      EXPECT_TRUE(holds(now.words, "ZOO", {"EAGLE", "OWL"}))
          << testing::PrintToString(now.words["ZOO"]);
      if (wordFileLeft) {
        EXPECT_EQ(readDataFile("ZOO.RBK.BAK"), left);
      }
      now.descriptions.erase("ZOO");
      now.words.erase("ZOO");
      EXPECT_EQ(now.descriptions, others.descriptions);
      EXPECT_EQ(now.words, others.words);
    }
    EXPECT_GT(leftWithoutZoo, 1);
  }
}
