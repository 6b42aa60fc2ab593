// The run of a screen puzzle from the main-menu choice: subject, waiting window, generation,
// numbering, the colours of the game, and every way back to the menu.

#include "play/screen_puzzle.h"

#include <filesystem>
#include <string>
#include <vector>

#include "generator/generator_state.h"
#include "generator/puzzle.h"
#include "generator/reset.h"
#include "platform/keys/key_codes.h"
#include "play/find_words.h"
#include "screen/screen_state.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "shell/wiring.h"
#include "storage/catalogue.h"
#include "storage/puzzle_numbers.h"
#include "storage/reset.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "subjects/picker.h"
#include "support/screen_test.h"

namespace {

// Plays screen puzzles from queued keys and checks what they leave on the fake screen, in the
// settings and in the data directory. The fixture offers two subjects, one with enough words for a
// grid of 6 by 5 and one without, and each test queues its keys before it calls playScreenPuzzle.
// When run gives false, the game is still waiting for a key, so its windows and changed colours
// can be inspected in place; true means it returned. A test that plays again after a stopped run
// first closes the windows that run left open.
const std::vector<std::string> animalWords = {
    "ANT",  "BAT",  "BEAR", "BEE",  "CAT",  "COW",  "CRAB", "CROW", "DEER", "DOG",
    "DUCK", "EEL",  "ELK",  "EMU",  "FOX",  "FROG", "GNU",  "GOAT", "HARE", "HEN",
    "LION", "LYNX", "MOLE", "MOTH", "MULE", "NEWT", "OWL",  "PIG",  "RAT",  "YAK"};

class ScreenPuzzleTest : public ScreenTest {
 protected:
  // The state is reset before the numbers, the grid size and the subjects are set, so each test
  // starts from exactly these values.
  void SetUp() override {
    ScreenTest::SetUp();
    fake.emptyPollLimit = 5000;
    resetStorageState();
    resetGeneratorState();
    connectLayers();
    // The two counters differ so that a test can tell them apart in the number file, which holds
    // the printer's first and the screen's second.
    storageState.printerPuzzleNumber = 4;
    storageState.screenPuzzleNumber = 7;
    settings.screenRows = 6;
    settings.screenColumns = 5;
    // The order matters: the tests pick the first subject with A and the second with B.
    addSubject("ANIMALS", "ANIMALS", animalWords);
    addSubject("TINY", "TOO FEW LETTERS", {"OX", "YAK"});
  }

  void addSubject(const std::string& name, const std::string& description,
                  const std::vector<std::string>& words) {
    // The count goes up before it serves as the index, so the first subject is entry 1, not entry
    // 0.
    ++storageState.subjectCount;
    storageState.SubjectCatalogue[storageState.subjectCount] = {
        name, description, static_cast<std::int16_t>(words.size())};
    std::string content;
    // A word takes two lines, itself and a 0, so the TINY file reads OX, 0, YAK, 0, each ended by
    // CR LF.
    for (const std::string& word : words) content += word + "\r\n0\r\n";
    writeDataFile(name + ".RBK", content);
  }

  bool numberFileExists() const { return std::filesystem::exists(dataFile("PUZZELNR.QZ")); }
  // The attribute of the second letter of the grid (the cursor is on the first).
  std::uint8_t secondLetterAttribute() const {
    // The size must match the rows and columns set in SetUp, or the box is that of another grid
    // and the wrong cell is read.
    const GridBox box = gridBoxFor(6, 5, 80);
    return fake.attributeAt(box.left + 5, box.top + 1);
  }
};

TEST_F(ScreenPuzzleTest, LeavingThePickerShowsNothing) {
  const std::string before = fake.screenText();
  fake.pushKey(platform::character::escape);
  EXPECT_TRUE(run([] { playScreenPuzzle({}); }));
  EXPECT_EQ(fake.screenText(), before);
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
  EXPECT_EQ(storageState.screenPuzzleNumber, 7);
  EXPECT_FALSE(numberFileExists());
}

TEST_F(ScreenPuzzleTest, PuzzleIsNumberedAndSavedBeforeItShows) {
  fake.pushKey('A');
  EXPECT_FALSE(run([] { playScreenPuzzle({}); }));  // waits for the first key of the game
  EXPECT_EQ(storageState.screenPuzzleNumber, 8);
  // The file is already written while the game waits for its first key; the printer's 4 goes into
  // it unchanged.
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "4\r\n8\r\n");
  EXPECT_EQ(screenState.windowStack.windowDepth, 3)
      << "waiting window, full-screen window, grid window";
  const std::string title = fake.rowText(2);
  EXPECT_NE(title.find(" WORDS HIDDEN IN MAZELOGRAF NUMBER 8 "), std::string::npos) << title;
  // The count is compared with the generated grid, not with a fixed number.
  EXPECT_NE(title.find(std::to_string(generatorState.PuzzleGrid.hiddenWordCount) + " WORDS HIDDEN"),
            std::string::npos)
      << title;
}

TEST_F(ScreenPuzzleTest, AfterTheLargestNumberThePuzzleIsNumberOne) {
  // 32767 is the largest signed 16-bit value; the number after it is 1, not 0 or a negative one.
  storageState.screenPuzzleNumber = 32767;
  fake.pushKey('A');
  EXPECT_FALSE(run([] { playScreenPuzzle({}); }));
  EXPECT_EQ(readDataFile("PUZZELNR.QZ"), "4\r\n1\r\n");
  // The blank after the 1 is needed, since without it a number such as 10 would match too.
  EXPECT_NE(fake.rowText(2).find(" WORDS HIDDEN IN MAZELOGRAF NUMBER 1 "), std::string::npos);
}

TEST_F(ScreenPuzzleTest, EqualHeadingAndTextColoursMoveForTheGameOnly) {
  fake.pushKey('A');
  EXPECT_FALSE(run([] { playScreenPuzzle({}); }));
  EXPECT_EQ(settings.textColours, (ColourPair{8, 1}));
  // An attribute is the background times 16 plus the foreground: 1 * 16 + 8 = 0x18.
  EXPECT_EQ(secondLetterAttribute(), 0x18);

  // The stopped run left the moved colours in the settings, so they are put back by hand before
  // the second run.
  settings.textColours = {7, 0};
  closeAllWindows();
  const std::string before = fake.screenText();
  fake.pushKey('A');
  // After A picks the subject, Escape, y and a blank take the game back to its caller, and only
  // then are the colours restored.
  fake.pushKey(platform::character::escape);
  fake.pushKey('y');
  fake.pushKey(' ');
  EXPECT_TRUE(run([] { playScreenPuzzle({}); }));
  EXPECT_EQ(settings.textColours, (ColourPair{7, 0}));
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
  EXPECT_EQ(fake.screenText(), before);
}

TEST_F(ScreenPuzzleTest, WhiteOnGreyMovesOnlyItsForegroundSoLettersStayReadable) {
  // Moving both parts by one would give 16 on 8. With four bits for the foreground and three for
  // the background, both would wrap to 0.
  settings.headingColours = settings.textColours = {15, 7};
  fake.pushKey('A');
  EXPECT_FALSE(run([] { playScreenPuzzle({}); }));
  EXPECT_EQ(settings.textColours, (ColourPair{16, 7}));
  // The foreground 16 wraps to 0 and the background stays 7, which gives 0x70.
  EXPECT_EQ(secondLetterAttribute(), 0x70) << "black letters on grey, not black on black";

  closeAllWindows();
  settings.textColours = {15, 7};
  // The hex escape ends at the b because y is no hex digit, so the keys are A, Escape, y and a
  // blank.
  fake.pushKeys("A\x1by ");
  EXPECT_TRUE(run([] { playScreenPuzzle({}); }));
  EXPECT_EQ(settings.textColours, (ColourPair{15, 7}));
}

TEST_F(ScreenPuzzleTest, DifferentHeadingColoursLeaveTheTextColoursAlone) {
  settings.headingColours = {14, 1};
  fake.pushKey('A');
  EXPECT_FALSE(run([] { playScreenPuzzle({}); }));
  EXPECT_EQ(settings.textColours, (ColourPair{7, 0}));
  EXPECT_EQ(secondLetterAttribute(), 0x07);
}

TEST_F(ScreenPuzzleTest, WaitingWindowShowsAroundTheDialogsOverIt) {
  fake.pushKey('B');
  EXPECT_FALSE(run([] { playScreenPuzzle({}); }));  // the impossible message covers its left part
  // The waiting window spans columns 19 to 68, so seven characters from column 62 end in its right
  // edge.
  EXPECT_EQ(fake.textAt(62, 12, 7), "══════╗") << fake.screenText();
  EXPECT_EQ(fake.textAt(62, 14, 7), "══════╣");
  EXPECT_EQ(fake.textAt(68, 15, 1), "║");
  EXPECT_EQ(fake.textAt(62, 20, 7), "══════╝");

  closeAllWindows();
  // A directory under the file's name makes the save fail, because it can't be opened for writing
  // as a file.
  std::filesystem::create_directory(dataFile("PUZZELNR.QZ"));
  fake.pushKey('A');
  fake.pushKey(platform::character::escape);  // skips the failed save; the data-loss warning covers
                                              // rows 7 to 18
  EXPECT_FALSE(run([] { playScreenPuzzle({}); }));
  EXPECT_EQ(fake.textAt(19, 19, 50), "║              Just a moment please.             ║")
      << fake.screenText();
  EXPECT_EQ(fake.textAt(19, 20, 1), "╚");
  EXPECT_EQ(fake.textAt(68, 20, 1), "╝");
}

TEST_F(ScreenPuzzleTest, ImpossibleSubjectUsesNoNumber) {
  fake.pushKey('B');
  EXPECT_FALSE(run([] { playScreenPuzzle({}); }));
  EXPECT_NE(fake.screenText().find("IMPOSSIBLE TO MAKE A MAZELOGRAF."), std::string::npos);
  EXPECT_EQ(screenState.windowStack.windowDepth, 2) << "over the waiting window";
  closeAllWindows();
  fake.pushKey('B');
  fake.pushKey(' ');
  EXPECT_TRUE(run([] { playScreenPuzzle({}); }));
  EXPECT_EQ(screenState.windowStack.windowDepth, 0);
  // Two attempts were made and the number is still 7, so it is not taken before a puzzle exists.
  EXPECT_EQ(storageState.screenPuzzleNumber, 7);
  EXPECT_FALSE(numberFileExists());
}

TEST_F(ScreenPuzzleTest, SkippedNumberSaveWarnsAndThenShowsThePuzzle) {
  std::filesystem::create_directory(dataFile("PUZZELNR.QZ"));
  fake.pushKey('A');
  fake.pushKey(platform::character::escape);  // skips the failed save
  EXPECT_FALSE(run([] { playScreenPuzzle({}); }));
  EXPECT_NE(fake.screenText().find("PROBABLE LOSS OF DATA !!!"), std::string::npos);
  closeAllWindows();
  // The directory is still there, so this save fails as well and needs its own Escape.
  fake.pushKey('A');
  fake.pushKey(platform::character::escape);
  fake.pushKey(' ');  // leaves the warning
  EXPECT_FALSE(run([] { playScreenPuzzle({}); }));
  EXPECT_EQ(fake.screenText().find("PROBABLE LOSS"), std::string::npos);
  // The first run took number 8 and this one takes 9: a failed save does not give the number back.
  EXPECT_NE(fake.rowText(2).find("MAZELOGRAF NUMBER 9"), std::string::npos) << fake.rowText(2);
}

}  // namespace
