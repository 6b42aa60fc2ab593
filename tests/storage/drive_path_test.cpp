/*
 * Drives the dialog that asks for the drive and directory of the subjects, and checks what it
 * leaves in settings.subjectDrive and settings.subjectPath. Those two settings are both the input
 * and the result: the dialog shows them as starting values and stores the edited ones there. The
 * keys for the drive field come first, then those for the path field, and each field needs its own
 * ENTER or ESC before the dialog returns.
 */
#include "storage/drive_path.h"

#include "screen/keys.h"
#include "screen/screen_state.h"
#include "settings/settings.h"
#include "storage_test.h"

namespace {

class DrivePathTest : public StorageTest {
 protected:
  // Shows `drive` and `path`, types the keys of each field and returns what the dialog stored.
  void ask(const char* drive, const char* path, const std::string& driveKeys,
           const std::string& pathKeys) {
    // The keys of both fields are queued before the dialog starts, so driveKeys must end its field
    // itself; otherwise the path keys would land in the drive field. A failed assertion leaves
    // just this helper, not the test that called it.
    settings.subjectDrive = drive;
    settings.subjectPath = path;
    for (char c : driveKeys) fake.pushKey(static_cast<std::uint8_t>(c));
    for (char c : pathKeys) fake.pushKey(static_cast<std::uint8_t>(c));
    ASSERT_TRUE(run(askDriveAndPath));
  }
};

// Key codes as characters, so they can be mixed with typed text in one string. In the cases below
// ctrlX empties a field, while backspace removes its last character.
constexpr char enter = 13, escape = 27, backspace = 8, ctrlX = 24;

TEST_F(DrivePathTest, TheDialogShowsBothPromptsAndTheCurrentValues) {
  settings.subjectDrive = "C:";
  settings.subjectPath = "\\PUZZLES\\";
  fake.pushKey(enter);
  EXPECT_FALSE(run(askDriveAndPath));  // waits in the path field
  EXPECT_NE(fake.rowText(9).find(" SET DRIVE AND PATH FOR SUBJECTS. "), std::string::npos);
  EXPECT_NE(fake.rowText(17).find(" (Just ENTER for standard Drive + Path)"), std::string::npos);
  // The text area starts at column 6, row 11.
  EXPECT_EQ(fake.textAt(7, 12, 31), "Enter drive LETTER (A-E) :    C");
  // The path field starts at column 37, after a prompt of 30 positions, so its 32nd and last
  // position is column 68. The next check expects a fill dot there and a blank right after it.
  EXPECT_EQ(fake.textAt(7, 14, 41), "Enter directory-path     :    \\PUZZLES\\_.");
  EXPECT_EQ(fake.textAt(37 + 31, 14, 2), ". ");  // a field of 32 positions
}

TEST_F(DrivePathTest, EnterInBothFieldsKeepsWhatWasShown) {
  ask("D:", "\\DATA\\WORDS\\", {enter}, {enter});
  EXPECT_EQ(settings.subjectDrive, "D:");
  EXPECT_EQ(settings.subjectPath, "\\DATA\\WORDS\\");
}

TEST_F(DrivePathTest, EscInBothFieldsTakesTheStandardDriveAndPath) {
  ask("D:", "\\DATA\\", {'x', escape}, {'y', escape});
  EXPECT_EQ(settings.subjectDrive, "C:");
  EXPECT_EQ(settings.subjectPath, "\\");
}

TEST_F(DrivePathTest, EachFieldFallsBackOnItsOwn) {
  ask("D:", "\\DATA\\", {escape}, {enter});
  EXPECT_EQ(settings.subjectDrive, "C:");
  EXPECT_EQ(settings.subjectPath, "\\DATA\\");
  ask("D:", "\\DATA\\", {enter}, {escape});
  EXPECT_EQ(settings.subjectDrive, "D:");
  EXPECT_EQ(settings.subjectPath, "\\");
}

// The colon is added to whatever the field holds, so an emptied field is stored as ":" and a space
// as " :". Letters beyond the A-E of the prompt are taken too. The field holds one character, so a
// new letter needs a backspace first.
TEST_F(DrivePathTest, TheDriveFieldTakesOneLetterAsACapitalOrASpace) {
  const struct {
    std::string keys;
    const char* drive;
  } cases[] = {
      {{backspace, 'a', enter}, "A:"},
      {{backspace, 'z', enter}, "Z:"},
      {{backspace, enter}, ":"},
      {{backspace, ' ', enter}, " :"},
      {{backspace, '3', enter}, ":"},  // a digit is refused
      {{'b', enter}, "C:"},            // the field is full
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drive);
    ask("C:", "\\", c.keys, {enter});
    EXPECT_EQ(settings.subjectDrive, c.drive);
  }
}

TEST_F(DrivePathTest, APathIsStoredInCapitalsAndEndsWithABackslash) {
  const struct {
    std::string keys;
    const char* path;
  } cases[] = {
      {std::string{ctrlX} + "games\\words" + enter, "GAMES\\WORDS\\"},
      {std::string{ctrlX} + "\\puz\\" + enter, "\\PUZ\\"},
      {std::string{ctrlX, enter}, "\\"},
      {std::string{backspace, enter}, "\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ask("C:", "\\", {enter}, c.keys);
    EXPECT_EQ(settings.subjectPath, c.path);
  }
}

// The cut comes before the closing backslash is added. Of the 41 characters here the first 32 end
// in \UVWXYZ012, and the stored path has 33 with the backslash.
TEST_F(DrivePathTest, APathLongerThanTheFieldIsCutToThirtyTwoCharacters) {
  const std::string longPath = "\\ABCDEFGHIJ\\KLMNOPQRST\\UVWXYZ0123\\456789\\";
  ask("C:", longPath.c_str(), {enter}, {enter});
  EXPECT_EQ(settings.subjectPath, longPath.substr(0, 32) + "\\");
}

TEST_F(DrivePathTest, KeysTypedBeforeTheDialogAreDropped) {
  screenState.keyLog = U"xyz";
  ask("C:", "\\", {enter}, {enter});
  EXPECT_EQ(settings.subjectDrive, "C:");
  EXPECT_EQ(settings.subjectPath, "\\");
  EXPECT_FALSE(fake.screenText().find("SET DRIVE") != std::string::npos);  // closed again
}

}  // namespace
