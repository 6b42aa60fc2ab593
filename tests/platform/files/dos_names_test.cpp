/*
 * Checks how DOS names become host paths: the directory behind a drive letter, the default for
 * drive C, the search for names whatever their case, and the conversion of code page 437
 * characters. The drives come from environment variables, which ScopedVariable changes for one
 * scope and then puts back, so that tests in the same process do not disturb each other. Tests
 * that need real files use the temporary directory of TemporaryDrive as drive C.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/files/files.h"
#include "support/temporary_drive.h"

namespace fs = std::filesystem;
using platform::IoCondition;

namespace {

// Sets an environment variable (or unsets it) for the length of a scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string before the change, because setenv or unsetenv may
    // invalidate the pointer that getenv returned.
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // Objects in nested scopes are undone in reverse order, so each one finds the state it left
  // behind and restores the one before it.
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Just the pointer is kept, so the name must outlive the object; the string literals used here
  // do.
  const char* name_;
  // Empty means the variable was not set at all, which is different from being set to an empty
  // string.
  std::optional<std::string> old_;
};

TEST(DriveDirectory, ComesFromTheDriveVariables) {
  ScopedVariable driveD("MAZELOGRAF_DRIVE_D", "/data/d");
  ScopedVariable driveE("MAZELOGRAF_DRIVE_E", std::nullopt);
  EXPECT_EQ(platform::driveDirectory('D'), fs::path("/data/d"));
  EXPECT_EQ(platform::driveDirectory('d'), fs::path("/data/d"));
  // An unset drive and a character that is no letter both give an empty path rather than an error.
  EXPECT_TRUE(platform::driveDirectory('E').empty());
  EXPECT_TRUE(platform::driveDirectory('1').empty());
  EXPECT_TRUE(platform::driveDirectory(':').empty());
}

TEST(DriveDirectory, DriveCDefaultsToTheUsersDataDirectory) {
  ScopedVariable driveC("MAZELOGRAF_DRIVE_C", std::nullopt);
  ScopedVariable home("HOME", "/home/someone");
  {
    // XDG_DATA_HOME wins although HOME is set too; the block ends its effect before the next case
    // falls back to HOME.
    ScopedVariable dataHome("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(platform::driveDirectory('C'), fs::path("/xdg/data/mazelograf"));
  }
  {
    ScopedVariable dataHome("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(platform::driveDirectory('c'), fs::path("/home/someone/.local/share/mazelograf"));
  }
}

class DosNames : public TemporaryDrive {};

TEST_F(DosNames, DefaultDriveDirectoryIsCreatedAtStartUp) {
  // The default directory applies only while drive C has no mapping of its own, so the variable
  // must be gone first.
  ScopedVariable driveC("MAZELOGRAF_DRIVE_C", std::nullopt);
  ScopedVariable dataHome("XDG_DATA_HOME", host("xdg").string());
  platform::prepareDefaultDrive();
  EXPECT_TRUE(fs::is_directory(host("xdg/mazelograf")));
  platform::prepareDefaultDrive();  // already there: nothing happens
  EXPECT_TRUE(fs::is_directory(host("xdg/mazelograf")));
}

TEST_F(DosNames, AMappedDriveIsNotCreated) {
  // The mapping names a directory that does not exist. Creating it would hide a mistyped or
  // unmounted directory behind an empty one.
  ScopedVariable driveC("MAZELOGRAF_DRIVE_C", host("missing").string());
  platform::prepareDefaultDrive();
  EXPECT_FALSE(fs::exists(host("missing")));
}

// For a case that fails, hostPath is left empty and is not compared.
struct ResolveCase {
  const char* dosName;
  IoCondition condition;
  const char* hostPath;  // below the drive's directory
};

TEST_F(DosNames, ResolveInTheDrivesDirectory) {
  writeHostFile("rubnamen.qz", "");
  writeHostFile("Puzzles/Dieren.RBK", "");
  // F is mapped to a missing directory and G is not mapped; both must report driveNotReady, while
  // a malformed drive part reports invalidDrive.
  ScopedVariable driveF("MAZELOGRAF_DRIVE_F", host("no-such-directory").string());
  ScopedVariable driveG("MAZELOGRAF_DRIVE_G", std::nullopt);
  // Parts that exist take the spelling found on disk, and parts that do not keep the spelling
  // given: PUZZLES\New.Qz becomes Puzzles/New.Qz. A \"..\" at the drive's root stays there, so the
  // path with three of them ends at etc/passwd below the drive's directory.
  const ResolveCase cases[] = {
      {"C:\\RUBNAMEN.QZ", IoCondition::none, "rubnamen.qz"},
      {"c:\\rubnamen.qz", IoCondition::none, "rubnamen.qz"},
      {"C:RUBNAMEN.QZ", IoCondition::none, "rubnamen.qz"},
      {"C:/PUZZLES/DIEREN.RBK", IoCondition::none, "Puzzles/Dieren.RBK"},
      {"C:\\puzzles\\\\dieren.rbk", IoCondition::none, "Puzzles/Dieren.RBK"},
      {"C:\\PUZZLES\\New.Qz", IoCondition::none, "Puzzles/New.Qz"},
      {"C:\\.\\PUZZLES\\..\\RUBNAMEN.QZ", IoCondition::none, "rubnamen.qz"},
      {"C:\\..\\..\\RUBNAMEN.QZ", IoCondition::none, "rubnamen.qz"},
      {"C:\\PUZZLES\\..\\..\\..\\etc\\passwd", IoCondition::none, "etc/passwd"},
      {"C:\\NOTHERE\\X.QZ", IoCondition::none, "NOTHERE/X.QZ"},
      {":", IoCondition::invalidDrive, ""},
      {":\\RUBNAMEN.QZ", IoCondition::invalidDrive, ""},
      {"1:\\RUBNAMEN.QZ", IoCondition::invalidDrive, ""},
      {"CC:\\RUBNAMEN.QZ", IoCondition::invalidDrive, ""},
      {"F:\\RUBNAMEN.QZ", IoCondition::driveNotReady, ""},
      {"G:\\RUBNAMEN.QZ", IoCondition::driveNotReady, ""},
  };
  for (const ResolveCase& c : cases) {
    SCOPED_TRACE(c.dosName);
    fs::path hostPath;
    EXPECT_EQ(platform::resolveDosName(c.dosName, hostPath), c.condition);
    if (c.condition == IoCondition::none) {
      EXPECT_EQ(hostPath.lexically_relative(directory), fs::path(c.hostPath));
    }
  }
}

TEST_F(DosNames, AnExactNameWinsOverOnesThatDifferInCase) {
  writeHostFile("SETUP.QZ", "upper");
  writeHostFile("setup.qz", "lower");
  writeHostFile("Setup.qz", "mixed");
  fs::path hostPath;
  ASSERT_EQ(platform::resolveDosName("C:\\setup.qz", hostPath), IoCondition::none);
  EXPECT_EQ(hostPath.filename(), "setup.qz");
  // No file is spelled exactly like this, so all three match equally. Upper-case letters sort
  // before lower-case ones, which puts SETUP.QZ ahead of Setup.qz and setup.qz.
  ASSERT_EQ(platform::resolveDosName("C:\\SETUP.qz", hostPath), IoCondition::none);
  EXPECT_EQ(hostPath.filename(), "SETUP.QZ");  // the first in sorted order
}

TEST_F(DosNames, NamesWithoutDriveAreRelativeToTheCurrentDirectory) {
  writeHostFile("work/SETUP.QZ", "");
  const fs::path previous = fs::current_path();
  fs::current_path(host("work"));
  fs::path hostPath;
  const IoCondition plain = platform::resolveDosName("setup.qz", hostPath);
  // The path has to be made absolute while work is still the current directory; after the change
  // back it would point elsewhere.
  const fs::path plainPath = fs::absolute(hostPath);
  const IoCondition upward = platform::resolveDosName("..\\setup.qz", hostPath);
  const fs::path upwardPath = fs::absolute(hostPath);
  // The current directory belongs to the whole process, so it is restored before any check.
  fs::current_path(previous);
  EXPECT_EQ(plain, IoCondition::none);
  EXPECT_EQ(plainPath.lexically_normal(), host("work/SETUP.QZ"));
  EXPECT_EQ(upward, IoCondition::none);
  // The leading \"..\" does not leave the current directory, just as it does not leave a drive's
  // root.
  EXPECT_EQ(upwardPath.lexically_normal(), host("work/SETUP.QZ"));
}

TEST_F(DosNames, CodePage437NamesBecomeUtf8HostNames) {
  writeHostFile(
      "M\xC3\x9C"
      "LL.RBK",
      "");  // "MÜLL.RBK"
  fs::path hostPath;
  // Byte 9A is Ü in code page 437; in UTF-8 the same letter is the two bytes C3 9C, so the name
  // must be converted before it is compared with those on disk.
  ASSERT_EQ(platform::resolveDosName("C:\\M\x9ALL.RBK", hostPath), IoCondition::none);
  EXPECT_EQ(hostPath.filename(),
            "M\xC3\x9C"
            "LL.RBK");
}

}  // namespace
