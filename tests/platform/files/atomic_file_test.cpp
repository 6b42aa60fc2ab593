// Writing a file step by step: temporary names that carry the writer's process id, the removal of
// those whose writer is gone, failures at every step, and data files that are links or no
// regular files at all.

#include "platform/files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "platform/files/temporary_files.h"
#include "support/temporary_drive.h"
#include "support/write_step_hook.h"

namespace fs = std::filesystem;
using platform::IoCondition;
using platform::WriteStep;
using Lines = std::vector<std::string>;

namespace {

class AtomicFileTest : public TemporaryDrive {
 protected:
  void TearDown() override {
    platform::setWriteStepHook(nullptr);
    TemporaryDrive::TearDown();
  }
  static std::string temporaryNameFor(const std::string& file, long pid) {
    return "." + file + ".mazelograf-" + std::to_string(pid) + "-Ab12Cd";
  }
};

// The id of a process that has ended and been reaped.
pid_t goneProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

struct NameCase {
  std::string name;
  long writer;
};

TEST(TemporaryNames, OnlyOurOwnFormCarriesAWriter) {
  const NameCase cases[] = {
      {".RUBNAMEN.QZ.mazelograf-4321-Ab12Cd", 4321},
      {".A.mazelograf-7-000000", 7},
      {".FRUIT.RBK.mazelograf-12-ABCDE", 0},  // the unique part is six characters
      {".FRUIT.RBK.mazelograf-12-ABCDEFG", 0},
      {".FRUIT.RBK.mazelograf-x12-ABCDEF", 0},  // no number
      {".FRUIT.RBK.mazelograf--ABCDEF", 0},
      {".FRUIT.RBK.mazelograf-0-ABCDEF", 0},
      {".FRUIT.RBK.mazelograf-12-AB.DEF", 0},
      {"FRUIT.RBK.mazelograf-12-ABCDEF", 0},  // not hidden
      {".mazelograf-12-ABCDEF", 0},           // no file name before the mark
      {".FRUIT.RBK.Ab12Cd", 0},               // the older form without an id
      {"FRUIT.RBK", 0},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::writerOfTemporaryName(c.name), c.writer);
  }
}

TEST_F(AtomicFileTest, TheTemporaryFileCarriesTheWritersProcessId) {
  std::string seen;
  platform::setWriteStepHook([&](WriteStep step) {
    if (step == WriteStep::publish) seen = listing();
    return IoCondition::none;
  });
  ASSERT_EQ(platform::writeTextLines("C:\\FRUIT.RBK", {"APPLE", "0"}), IoCondition::none);
  EXPECT_EQ(platform::writerOfTemporaryName(seen), getpid()) << seen;
  EXPECT_EQ(listing(), "FRUIT.RBK");
}

// The first write of a run in a directory removes the temporary files of writers that are gone
// (a kill -9 in the middle of a save), and nothing else: not those of a writer still running,
// not names of any other form. Every later write there removes those that turn up afterwards
// once they have not changed for a minute; a name with this process's id may be this run's own
// file in the making by then, and stays.
TEST_F(AtomicFileTest, WritesRemoveTheTemporaryFilesOfGoneWriters) {
  const std::string gone = temporaryNameFor("FRUIT.RBK", goneProcess());
  const std::string ownId = temporaryNameFor("RUBNAMEN.QZ", getpid());
  const std::string running = temporaryNameFor("BODY.RBK", getppid());
  for (const std::string& name :
       {gone, ownId, running, std::string(".FRUIT.RBK.Ab12Cd"), std::string("NOTES.TXT")}) {
    writeHostFile(name, "x");
  }
  const std::string directoryOfGone = temporaryNameFor("DIR", goneProcess());
  fs::create_directory(host(directoryOfGone));
  ASSERT_EQ(platform::writeTextLines("C:\\PUZZELNR.QZ", {"1", "1"}), IoCondition::none);
  EXPECT_FALSE(fs::exists(host(gone)));
  EXPECT_FALSE(fs::exists(host(ownId)));
  EXPECT_TRUE(fs::exists(host(running)));
  EXPECT_TRUE(fs::exists(host(".FRUIT.RBK.Ab12Cd")));
  EXPECT_TRUE(fs::exists(host("NOTES.TXT")));
  EXPECT_TRUE(fs::is_directory(host(directoryOfGone)));

  const auto aged = [this](const std::string& name) {
    writeHostFile(name, "x");
    fs::last_write_time(host(name), fs::file_time_type::clock::now() - std::chrono::minutes(2));
  };
  const std::string fresh = temporaryNameFor("HOUSE.RBK", goneProcess());
  const std::string old = temporaryNameFor("SCHOOL.RBK", goneProcess());
  const std::string ownLater = temporaryNameFor("COLOURS.RBK", getpid());
  writeHostFile(fresh, "x");
  aged(old);
  aged(ownLater);
  ASSERT_EQ(platform::writeTextLines("C:\\PUZZELNR.QZ", {"1", "2"}), IoCondition::none);
  EXPECT_TRUE(fs::exists(host(fresh)));
  EXPECT_FALSE(fs::exists(host(old)));
  EXPECT_TRUE(fs::exists(host(ownLater)));
  EXPECT_TRUE(fs::exists(host(running)));
}

// A failure at any step before the new file takes the old one's place leaves the old file as it
// was and no temporary file.
TEST_F(AtomicFileTest, AFailureAtAnyStepLeavesTheOldFileAndNoTemporaryFile) {
  for (const WriteStep failing : {WriteStep::createTemporary, WriteStep::writeContent,
                                  WriteStep::flushContent, WriteStep::publish}) {
    SCOPED_TRACE(static_cast<int>(failing));
    writeHostFile("FRUIT.RBK", "OLD\r\n");
    platform::setWriteStepHook([failing](WriteStep step) {
      return step == failing ? IoCondition::diskWriteError : IoCondition::none;
    });
    EXPECT_EQ(platform::writeTextLines("C:\\FRUIT.RBK", {"NEW"}), IoCondition::diskWriteError);
    EXPECT_EQ(readHostFile("FRUIT.RBK"), "OLD\r\n");
    EXPECT_EQ(listing(), "FRUIT.RBK");
  }
}

// Only regular files are data files: a FIFO or a device is refused at once, for reading and for
// writing, and stays what it was.
TEST_F(AtomicFileTest, AFileThatIsNoRegularFileIsRefusedWithoutWaiting) {
  ASSERT_EQ(mkfifo(host("RUBNAMEN.QZ").c_str(), 0644), 0);
  Lines lines;
  EXPECT_EQ(platform::readTextLines("C:\\RUBNAMEN.QZ", lines), IoCondition::accessDenied);
  EXPECT_EQ(platform::writeTextLines("C:\\RUBNAMEN.QZ", {"0"}), IoCondition::accessDenied);
  EXPECT_TRUE(fs::is_fifo(host("RUBNAMEN.QZ")));
  EXPECT_EQ(listing(), "RUBNAMEN.QZ");
  fs::create_symlink("/dev/null", host("FRUIT.RBK"));
  EXPECT_EQ(platform::readTextLines("C:\\FRUIT.RBK", lines), IoCondition::accessDenied);
  EXPECT_EQ(platform::writeTextLines("C:\\FRUIT.RBK", {"APPLE"}), IoCondition::accessDenied);
}

// A file size limit ends a program by its signal unless the writer stands back from it; the write
// then fails as a full disk does. In a child, so that a fault cannot end the tests.
TEST_F(AtomicFileTest, AFileSizeLimitIsAFullDisk) {
  writeHostFile("FRUIT.RBK", "OLD\r\n");
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_DFL);
    struct rlimit small {};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    const IoCondition condition = platform::writeTextLines("C:\\FRUIT.RBK", Lines(50, "A LINE"));
    _exit(condition == IoCondition::diskWriteError ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(readHostFile("FRUIT.RBK"), "OLD\r\n");
  EXPECT_EQ(listing(), "FRUIT.RBK");
}

// A SIGTERM that arrives in the middle of a write takes effect once the file is written: the new
// content is in place and no temporary file is left. In a child that the signal then ends.
TEST_F(AtomicFileTest, ASignalInTheMiddleOfAWriteWaitsForItsEnd) {
  writeHostFile("FRUIT.RBK", "OLD\r\n");
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGTERM, SIG_DFL);
    platform::setWriteStepHook([](WriteStep step) {
      if (step == WriteStep::writeContent) raise(SIGTERM);
      return IoCondition::none;
    });
    platform::writeTextLines("C:\\FRUIT.RBK", {"NEW"});
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
  EXPECT_EQ(readHostFile("FRUIT.RBK"), "NEW\r\n");
  EXPECT_EQ(listing(), "FRUIT.RBK");
}

struct LinkCase {
  const char* description;
  std::vector<std::pair<std::string, std::string>> links;  // link name, what it points to
};

// A data file that is a link is replaced by replacing the file it leads to, atomically in that
// file's directory; the link stays a link.
TEST_F(AtomicFileTest, ALinkedFileIsReplacedThroughItsTarget) {
  const LinkCase cases[] = {
      {"a link into another directory", {{"FRUIT.RBK", "words/fruit.txt"}}},
      {"a chain of two links", {{"FRUIT.RBK", "LINK2"}, {"LINK2", "words/fruit.txt"}}},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.description);
    const fs::path words = directory / "words";
    fs::create_directories(words);
    writeHostFile("words/fruit.txt", "OLD\r\n");
    for (const auto& [name, target] : c.links) fs::create_symlink(target, host(name));
    std::string temporaryDirectory;
    platform::setWriteStepHook([&](WriteStep step) {
      if (step != WriteStep::publish) return IoCondition::none;
      for (const auto& entry : fs::directory_iterator(words)) {
        if (platform::writerOfTemporaryName(entry.path().filename().string()) != 0) {
          temporaryDirectory = entry.path().parent_path().filename().string();
        }
      }
      return IoCondition::none;
    });
    ASSERT_EQ(platform::writeTextLines("C:\\fruit.rbk", {"NEW"}), IoCondition::none);
    EXPECT_EQ(temporaryDirectory, "words");
    EXPECT_TRUE(fs::is_symlink(host("FRUIT.RBK")));
    EXPECT_EQ(readHostFile("words/fruit.txt"), "NEW\r\n");
    fs::remove_all(words);
    for (const auto& link : c.links) fs::remove(host(link.first));
  }
}

TEST_F(AtomicFileTest, ALinkToNothingCreatesTheFileItNames) {
  fs::create_symlink("fruit.txt", host("FRUIT.RBK"));
  ASSERT_EQ(platform::writeTextLines("C:\\FRUIT.RBK", {"NEW"}), IoCondition::none);
  EXPECT_TRUE(fs::is_symlink(host("FRUIT.RBK")));
  EXPECT_EQ(readHostFile("fruit.txt"), "NEW\r\n");
}

// A file written in pieces: the old file stands, and readers see it whole, until the new one is
// published; a replacement given up leaves the old file and no temporary one.
TEST_F(AtomicFileTest, AFileWrittenInPiecesTakesItsPlaceOnlyWhenPublished) {
  writeHostFile("class.html", "old");
  {
    platform::FileReplacement given;
    ASSERT_EQ(given.begin(host("class.html")), IoCondition::none);
    ASSERT_EQ(given.append("dropped"), IoCondition::none);
  }
  EXPECT_EQ(listing(), "class.html");
  platform::FileReplacement file;
  ASSERT_EQ(file.begin(host("class.html")), IoCondition::none);
  ASSERT_EQ(file.append("<title>nr 1</title>     "), IoCondition::none);
  ASSERT_EQ(file.append("<p>1</p><p>2</p>"), IoCondition::none);
  EXPECT_EQ(file.size(), 40u);
  ASSERT_EQ(file.overwrite(0, "<title>nr 1 to 2</title>"), IoCondition::none);
  EXPECT_EQ(readHostFile("class.html"), "old");
  ASSERT_EQ(file.publish(), IoCondition::none);
  EXPECT_EQ(readHostFile("class.html"), "<title>nr 1 to 2</title><p>1</p><p>2</p>");
  EXPECT_EQ(listing(), "class.html");
}

}  // namespace
