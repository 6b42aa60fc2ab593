// A file that holds a run's printouts: every write holds all of them in order, held ones go out
// with the next write, a failed write drops what it carried and leaves the file, and a file that
// another program replaced is refused by its name, also when that run wrote while this one was
// writing: runs take turns in the file's directory.

#include "platform/print_channel/run_set_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/keys/ending_signal.h"
#include "support/temporary_drive.h"
#include "support/write_step_hook.h"

namespace {

platform::PrintJob job(int number) {
  platform::PrintJob printout;
  printout.puzzleNumber = number;
  return printout;
}

// The document lists the jobs' numbers as they come; it cannot be finished once a job numbered
// 0 came.
class ListedNumbers final : public platform::SetDocument {
 public:
  explicit ListedNumbers(platform::SetSink& sink) : sink_(sink) {}
  void add(const platform::PrintJob& printout) override {
    undrawable_ = undrawable_ || printout.puzzleNumber == 0;
    sink_.append(std::to_string(printout.puzzleNumber) + " ");
  }
  bool finish(std::string& failure) override {
    if (undrawable_) failure = "cannot draw it";
    return !undrawable_;
  }

 private:
  platform::SetSink& sink_;
  bool undrawable_ = false;
};

std::unique_ptr<platform::SetDocument> listNumbers(platform::SetSink& sink, std::string&) {
  return std::make_unique<ListedNumbers>(sink);
}

// The turn of another run at writing in a directory, as a flock of the directory of its own.
class OtherRunsTurn {
 public:
  explicit OtherRunsTurn(const std::filesystem::path& directory)
      : descriptor_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~OtherRunsTurn() { ::close(descriptor_); }
  // False while this run is writing there.
  bool take() { return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0; }
  void release() { ::flock(descriptor_, LOCK_UN); }

 private:
  int descriptor_;
};

class RunSetFileTest : public TemporaryDrive {
 protected:
  void TearDown() override {
    platform::setWriteStepHook(nullptr);
    platform::recordEndingSignal(0);
    TemporaryDrive::TearDown();
  }
  std::string path() const { return host("class.pdf").string(); }
  bool write(platform::RunSetFile& file, int number) {
    const platform::PrintJob printout = job(number);
    failure.clear();
    return file.write(&printout, failure);
  }
  std::string failure;
};

TEST_F(RunSetFileTest, EveryWriteHoldsAllPrintoutsSoFarInOrderAndHeldOnesGoWithTheNext) {
  writeHostFile("class.pdf", "an earlier run's file");
  platform::RunSetFile file(path(), listNumbers);
  ASSERT_TRUE(write(file, 5)) << failure;
  EXPECT_EQ(readHostFile("class.pdf"), "5 ");
  file.hold(job(6));
  file.hold(job(7));
  EXPECT_TRUE(file.holds());
  EXPECT_EQ(readHostFile("class.pdf"), "5 ");
  ASSERT_TRUE(write(file, 8)) << failure;
  EXPECT_EQ(readHostFile("class.pdf"), "5 6 7 8 ");
  EXPECT_FALSE(file.holds());
  // Written from held printouts, the set keeps none of them: a later one is refused and the
  // file stands.
  file.hold(job(9));
  EXPECT_FALSE(file.write(nullptr, failure));
  EXPECT_NE(failure.find("holds this run's set already"), std::string::npos) << failure;
  EXPECT_EQ(readHostFile("class.pdf"), "5 6 7 8 ");
}

TEST_F(RunSetFileTest, AFailedWriteLeavesTheFileAndDropsWhatItCarried) {
  platform::RunSetFile file(path(), listNumbers);
  ASSERT_TRUE(write(file, 5)) << failure;
  file.hold(job(6));
  EXPECT_FALSE(write(file, 0));
  EXPECT_EQ(failure, "cannot draw it");
  EXPECT_EQ(readHostFile("class.pdf"), "5 ");
  EXPECT_FALSE(file.holds());
  ASSERT_TRUE(write(file, 7)) << failure;
  EXPECT_EQ(readHostFile("class.pdf"), "5 7 ");
}

TEST_F(RunSetFileTest, AFileThatCannotBeWrittenStaysAndIsNamed) {
  platform::RunSetFile file(host("none/class.pdf").string(), listNumbers);
  EXPECT_FALSE(write(file, 5));
  EXPECT_EQ(failure,
            "Cannot write " + host("none/class.pdf").string() + ": No such file or directory");
  std::filesystem::create_directory(host("folder.pdf"));
  platform::RunSetFile folder(host("folder.pdf").string(), listNumbers);
  EXPECT_FALSE(write(folder, 5));
  EXPECT_EQ(failure, "Cannot write " + host("folder.pdf").string() + ": it is a directory");
}

TEST_F(RunSetFileTest, AFileReplacedByAnotherRunIsRefusedByItsName) {
  platform::RunSetFile mine(path(), listNumbers);
  platform::RunSetFile theirs(path(), listNumbers);
  ASSERT_TRUE(write(mine, 5)) << failure;
  ASSERT_TRUE(write(theirs, 40)) << failure;
  EXPECT_FALSE(write(mine, 6));
  EXPECT_NE(failure.find(path() + " was replaced by another program"), std::string::npos)
      << failure;
  EXPECT_EQ(readHostFile("class.pdf"), "40 ");
  ASSERT_TRUE(write(theirs, 41)) << failure;
  EXPECT_EQ(readHostFile("class.pdf"), "40 41 ");
}

TEST_F(RunSetFileTest, AFileRemovedSinceTheLastWriteIsMadeAgainWhole) {
  platform::RunSetFile file(path(), listNumbers);
  ASSERT_TRUE(write(file, 5)) << failure;
  std::filesystem::remove(path());
  ASSERT_TRUE(write(file, 6)) << failure;
  EXPECT_EQ(readHostFile("class.pdf"), "5 6 ");
}

TEST_F(RunSetFileTest, NoOtherRunWritesInTheDirectoryBetweenTheCheckAndTheReplacement) {
  platform::RunSetFile file(path(), listNumbers);
  OtherRunsTurn other(directory);
  bool otherCouldWrite = true;
  platform::setWriteStepHook([&](platform::WriteStep step) {
    if (step == platform::WriteStep::publish) otherCouldWrite = other.take();
    return platform::IoCondition::none;
  });
  ASSERT_TRUE(write(file, 5)) << failure;
  EXPECT_FALSE(otherCouldWrite);
  EXPECT_TRUE(other.take()) << "the turn was not given back";
}

TEST_F(RunSetFileTest, AWriteWaitsForAnotherRunsTurnAndThenSeesWhatItWrote) {
  platform::RunSetFile file(path(), listNumbers);
  ASSERT_TRUE(write(file, 5)) << failure;
  OtherRunsTurn other(directory);
  ASSERT_TRUE(other.take());
  bool written = true;
  std::thread mine([&] { written = write(file, 6); });
  writeHostFile("class.pdf", "40 41 ");
  other.release();
  mine.join();
  EXPECT_FALSE(written);
  EXPECT_NE(failure.find(path() + " was replaced by another program"), std::string::npos)
      << failure;
  EXPECT_EQ(readHostFile("class.pdf"), "40 41 ");
}

TEST_F(RunSetFileTest, AWaitForAnotherRunsTurnEndsWhenTheProgramIsToEnd) {
  platform::RunSetFile file(path(), listNumbers);
  ASSERT_TRUE(write(file, 5)) << failure;
  OtherRunsTurn other(directory);
  ASSERT_TRUE(other.take());
  platform::recordEndingSignal(SIGTERM);
  EXPECT_FALSE(write(file, 6));
  EXPECT_EQ(failure, "Cannot write " + path() + ": another run is writing in its directory");
  EXPECT_EQ(readHostFile("class.pdf"), "5 ");
}

// The file belongs to the run that claimed it first, for as long as that run lasts: another is
// refused, naming the holder, until the holder has ended; the lock file stays beside the set.
TEST_F(RunSetFileTest, AClaimedFileIsRefusedToEveryOtherRunUntilItsHolderEnds) {
  auto mine = std::make_unique<platform::RunSetFile>(path(), listNumbers);
  platform::RunSetFile theirs(path(), listNumbers);
  ASSERT_TRUE(mine->claim(failure)) << failure;
  ASSERT_TRUE(mine->claim(failure)) << failure;
  EXPECT_FALSE(theirs.claim(failure));
  EXPECT_EQ(failure, path() + " is being written by another MAZELOGRAF (process " +
                         std::to_string(::getpid()) + ")");
  ASSERT_TRUE(write(*mine, 5)) << failure;
  EXPECT_FALSE(theirs.claim(failure));
  mine.reset();
  EXPECT_TRUE(std::filesystem::is_regular_file(host(".class.pdf.lock")));
  ASSERT_TRUE(theirs.claim(failure)) << failure;
  ASSERT_TRUE(write(theirs, 40)) << failure;
  EXPECT_EQ(readHostFile("class.pdf"), "40 ");
}

TEST_F(RunSetFileTest, AClaimWhoseLockFileIsNoLockIsRefusedWithTheReason) {
  std::filesystem::create_directory(host(".class.pdf.lock"));
  platform::RunSetFile file(path(), listNumbers);
  EXPECT_FALSE(file.claim(failure));
  EXPECT_EQ(failure, "Cannot lock " + path() + " by " + host(".class.pdf.lock").string() +
                         ": it is a directory, not a regular file");
}

}  // namespace
