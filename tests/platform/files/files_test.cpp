/*
 * Checks reading and writing text files by their DOS names, the conditions reported for failures,
 * and the deletion, comparison and copying of files. The tests place raw bytes in the temporary
 * drive, call the platform function with a DOS name and then look at the bytes and the directory
 * listing, so that changed line ends and files left behind both show. Host errors reach the caller
 * as an IoCondition, and the mapping from errno has a test of its own.
 */
#include "platform/files/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "platform/files/file_errors.h"
#include "support/temporary_drive.h"

namespace fs = std::filesystem;
using platform::IoCondition;
using Lines = std::vector<std::string>;

namespace {

class TextFiles : public TemporaryDrive {};

struct ReadCase {
  const char* description;
  std::string content;
  Lines lines;
};

TEST_F(TextFiles, ReadingTakesEveryLineEnd) {
  // Ctrl-Z ends the text wherever it stands: what precedes it in its line still counts, so BE
  // remains of BE, Ctrl-Z, TA. At the start of a line it adds no empty line. A line end by itself
  // makes one empty line, whereas an empty file has none.
  const ReadCase cases[] = {
      {"CR LF", "ALPHA\r\nBETA\r\n", {"ALPHA", "BETA"}},
      {"LF alone", "ALPHA\nBETA\n", {"ALPHA", "BETA"}},
      {"mixed", "ALPHA\nBETA\r\nGAMMA\n", {"ALPHA", "BETA", "GAMMA"}},
      {"last line without end", "ALPHA\r\nBETA", {"ALPHA", "BETA"}},
      {"empty lines kept", "ALPHA\r\n\r\n\nBETA\r\n", {"ALPHA", "", "", "BETA"}},
      {"Ctrl-Z ends the text",
       "ALPHA\r\nBETA\r\n\x1A"
       "GARBAGE\r\n",
       {"ALPHA", "BETA"}},
      {"Ctrl-Z inside a line", "ALPHA\r\nBE\x1ATA\r\n", {"ALPHA", "BE"}},
      {"empty file", "", {}},
      {"one empty line", "\r\n", {""}},
      {"code page 437 bytes", "M\x9ALL\r\n", {"M\x9ALL"}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.description);
    writeHostFile("WORDS.RBK", c.content);
    // The old entry must disappear; a reader that appended to the caller's vector would fail every
    // case.
    Lines lines{"left over"};
    EXPECT_EQ(platform::readTextLines("C:\\WORDS.RBK", lines), IoCondition::none);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(TextFiles, ReadingFailuresNameTheCondition) {
  fs::create_directory(host("ADIR"));
  Lines lines{"left over"};
  EXPECT_EQ(platform::readTextLines("C:\\MISSING.QZ", lines), IoCondition::fileNotFound);
  // A failed read empties the vector too, so a caller cannot take old lines for the file's
  // content.
  EXPECT_TRUE(lines.empty());
  // A missing directory is told apart from a missing file in a directory that exists.
  EXPECT_EQ(platform::readTextLines("C:\\NODIR\\MISSING.QZ", lines), IoCondition::pathNotFound);
  EXPECT_EQ(platform::readTextLines("C:\\ADIR", lines), IoCondition::accessDenied);
  EXPECT_EQ(platform::readTextLines(":\\X.QZ", lines), IoCondition::invalidDrive);
  EXPECT_EQ(platform::readTextLines("Q:\\X.QZ", lines), IoCondition::driveNotReady);
}

TEST_F(TextFiles, WritingEndsEveryLineWithCrLf) {
  ASSERT_EQ(platform::writeTextLines("C:\\Rubnamen.qz", {"DIEREN", "", "Animals"}),
            IoCondition::none);
  EXPECT_EQ(readHostFile("Rubnamen.qz"), "DIEREN\r\n\r\nAnimals\r\n");
  // No lines give a file of zero bytes, not a single line end, and the file is still created.
  ASSERT_EQ(platform::writeTextLines("C:\\EMPTY.QZ", {}), IoCondition::none);
  EXPECT_EQ(readHostFile("EMPTY.QZ"), "");
  Lines lines;
  // The name is spelled differently from the one written, so this also shows that the search
  // ignores case.
  ASSERT_EQ(platform::readTextLines("c:\\rubnamen.QZ", lines), IoCondition::none);
  EXPECT_EQ(lines, (Lines{"DIEREN", "", "Animals"}));
}

TEST_F(TextFiles, ReplacingKeepsTheExistingNameAndLeavesNoTemporaryFile) {
  writeHostFile("PUZZELNR.QZ", "1\r\n1\r\n");
  // The write must carry these permissions over to the new content, which would otherwise get
  // those of a newly created file.
  fs::permissions(host("PUZZELNR.QZ"), fs::perms(0640));
  ASSERT_EQ(platform::writeTextLines("C:\\puzzelnr.qz", {"7", "3"}), IoCondition::none);
  // One name in the listing shows two things: the spelling on disk won over the one passed in, and
  // no second file was left.
  EXPECT_EQ(listing(), "PUZZELNR.QZ");
  EXPECT_EQ(readHostFile("PUZZELNR.QZ"), "7\r\n3\r\n");
  EXPECT_EQ(fs::status(host("PUZZELNR.QZ")).permissions(), fs::perms(0640));
}

TEST_F(TextFiles, WritingIntoAMissingDirectoryIsAMissingPath) {
  EXPECT_EQ(platform::writeTextLines("C:\\NODIR\\SETUP.QZ", {"x"}), IoCondition::pathNotFound);
  // The missing directory must not be created on the way.
  EXPECT_EQ(listing(), "");
}

TEST_F(TextFiles, AFailedWriteLeavesTheOldFileAsItWas) {
  writeHostFile("DIEREN.RBK", "OLD\r\n");
  // A file size limit makes the write fail half way, as a full disk would.
  struct rlimit previous {};
  getrlimit(RLIMIT_FSIZE, &previous);
  struct rlimit small = previous;
  // The content is 500 lines of 18 characters and two for the line end, 10,000 bytes in all, so
  // the limit of 1000 is hit part way. Only the soft limit is lowered, since an unprivileged
  // process could not raise the hard one again.
  small.rlim_cur = 1000;
  // By default SIGXFSZ ends the process. It is ignored before the limit takes effect, so that the
  // write returns an error instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const IoCondition condition =
      platform::writeTextLines("C:\\DIEREN.RBK", Lines(500, "A LONG ENOUGH LINE"));
  // The limit holds for the whole process, so it is lifted before the checks, and before the old
  // signal handling comes back.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_NE(condition, IoCondition::none);
  EXPECT_EQ(readHostFile("DIEREN.RBK"), "OLD\r\n");
  EXPECT_EQ(listing(), "DIEREN.RBK");
}

TEST_F(TextFiles, PermissionsAreRespected) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
  writeHostFile("LOCKED.QZ", "OLD\r\n");
  // Renaming a new file over this one needs write permission on the directory alone, so the
  // refusal has to come from looking at the file's own permissions.
  fs::permissions(host("LOCKED.QZ"), fs::perms::owner_read);
  EXPECT_EQ(platform::writeTextLines("C:\\LOCKED.QZ", {"NEW"}), IoCondition::accessDenied);
  EXPECT_EQ(readHostFile("LOCKED.QZ"), "OLD\r\n");
  fs::permissions(host("LOCKED.QZ"), fs::perms::none);
  Lines lines;
  EXPECT_EQ(platform::readTextLines("C:\\LOCKED.QZ", lines), IoCondition::accessDenied);
  // Now the directory itself refuses new entries, so a file that does not exist yet cannot be
  // created in it.
  fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(platform::writeTextLines("C:\\NEW.QZ", {"NEW"}), IoCondition::accessDenied);
}

struct ErrorCase {
  int error;
  IoCondition condition;
};

TEST(FileErrors, HostErrorsMapToTheDialogsConditions) {
  // Several errors share a condition. EFBIG, which a write beyond the file size limit returns,
  // counts as a disk write error just like a full disk or an exhausted quota.
  const ErrorCase cases[] = {
      {ENOTDIR, IoCondition::pathNotFound},    {EACCES, IoCondition::accessDenied},
      {EPERM, IoCondition::accessDenied},      {EISDIR, IoCondition::accessDenied},
      {EROFS, IoCondition::writeProtected},    {ENOSPC, IoCondition::diskWriteError},
      {EDQUOT, IoCondition::diskWriteError},   {EMFILE, IoCondition::tooManyOpenFiles},
      {ENFILE, IoCondition::tooManyOpenFiles}, {EIO, IoCondition::generalFailure},
      {EFBIG, IoCondition::diskWriteError},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(platform::conditionFromError(c.error, "/tmp/any"), c.condition);
  }
  // ENOENT does not say which part of the path is missing, so the path decides: the parent
  // directory exists here, but not in the next case.
  EXPECT_EQ(platform::conditionFromError(ENOENT, fs::temp_directory_path() / "none"),
            IoCondition::fileNotFound);
  EXPECT_EQ(platform::conditionFromError(ENOENT, fs::temp_directory_path() / "none/none"),
            IoCondition::pathNotFound);
}

class FileOperations : public TemporaryDrive {};

TEST_F(FileOperations, DeleteFindsTheFileWhateverItsCase) {
  writeHostFile("dieren.rbk", "X\r\n");
  EXPECT_TRUE(platform::fileExists("C:\\DIEREN.RBK"));
  EXPECT_EQ(platform::deleteFile("C:\\DIEREN.RBK"), IoCondition::none);
  EXPECT_FALSE(platform::fileExists("C:\\DIEREN.RBK"));
  // The second deletion finds the directory but no file in it; the next call lacks the directory
  // as well and gets the other condition.
  EXPECT_EQ(platform::deleteFile("C:\\DIEREN.RBK"), IoCondition::fileNotFound);
  EXPECT_EQ(platform::deleteFile("C:\\NODIR\\DIEREN.RBK"), IoCondition::pathNotFound);
}

TEST_F(FileOperations, NamesLeadToTheSameFileWhateverTheirCaseOrThroughALink) {
  writeHostFile("fruit.rbk", "APPLE\r\n0\r\n");
  writeHostFile("OTHER.RBK", "PEAR\r\n0\r\n");
  // The target is relative, so it is looked up in the link's own directory.
  fs::create_symlink("fruit.rbk", host("LINKED.RBK"));
  EXPECT_TRUE(platform::leadToSameFile("C:\\fruit.rbk", "C:\\FRUIT.RBK"));
  EXPECT_TRUE(platform::leadToSameFile("C:\\FRUIT.RBK", "C:\\linked.rbk"));
  EXPECT_FALSE(platform::leadToSameFile("C:\\FRUIT.RBK", "C:\\OTHER.RBK"));
  // FRUITS.RBK does not exist, and a name that leads to no file is not the same as one that does.
  EXPECT_FALSE(platform::leadToSameFile("C:\\FRUIT.RBK", "C:\\FRUITS.RBK"));
}

TEST_F(FileOperations, CopyMakesANewFileWithTheSameBytesAndNeverReplacesOne) {
  // The lone LF and the Ctrl-Z would not survive reading as text and writing back: the first would
  // become CR LF and the second would be dropped. They show that the copy works on bytes.
  writeHostFile("A.RBK", "ONE\r\nTWO\n\x1A");
  writeHostFile("B.RBK", "OLD\r\n");
  EXPECT_EQ(platform::copyFile("C:\\a.rbk", "C:\\C.RBK"), IoCondition::none);
  EXPECT_EQ(readHostFile("C.RBK"), "ONE\r\nTWO\n\x1A");
  // The existing B.RBK is found although the name is given in lower case; otherwise a second file
  // b.rbk would appear beside it.
  EXPECT_EQ(platform::copyFile("C:\\a.rbk", "C:\\b.rbk"), IoCondition::accessDenied);
  EXPECT_EQ(readHostFile("B.RBK"), "OLD\r\n");
  EXPECT_EQ(platform::copyFile("C:\\MISSING.RBK", "C:\\D.RBK"), IoCondition::fileNotFound);
  // D.RBK is absent, so a copy whose source is missing leaves no empty target.
  EXPECT_EQ(listing(), "A.RBK B.RBK C.RBK");
}

}  // namespace
