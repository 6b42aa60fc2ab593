// Faults that a temporary drive cannot be made to give (a read error, a write-protected disk),
// met through the fake files: ENTER in the disk error dialog tries the same operation again, from
// its first step, and the file is taken or replaced once the fault has gone.

#include <string>
#include <vector>

#include "fakes/fake_files.h"
#include "platform/files/data_files.h"
#include "platform/keys/key_codes.h"
#include "screen/windows.h"
#include "storage/storage_state.h"
#include "storage_test.h"
#include "support/plain_saves.h"

using platform::FileOperation;
using platform::IoCondition;

namespace {

using FileFaultsTest = FakeFilesTest;

TEST_F(FileFaultsTest, AReadErrorIsReadAgainAtEnterAndTheFileTakenOnceItReads) {
  writeDataFile("RUBNAMEN.QZ", "1\r\nBIRDS\r\nBirds\r\n3\r\n");
  files.failNext(FileOperation::read, IoCondition::diskReadError);
  EXPECT_FALSE(runFileOperation(loadCatalogue));  // the dialog waits for ENTER or ESC
  EXPECT_TRUE(screenShows("General Error."));
  EXPECT_EQ(storageState.subjectCount, 0);
  closeAllWindows();

  files.calls.clear();
  files.failNext(FileOperation::read, IoCondition::diskReadError);
  fake.pushKey(platform::character::enter);
  ASSERT_TRUE(runFileOperation(loadCatalogue));
  EXPECT_FALSE(outcome.fileSkipped);
  EXPECT_EQ(outcome.ioError, IoCondition::none);
  EXPECT_EQ(files.calls,
            (std::vector<std::string>{"read C:\\RUBNAMEN.QZ", "read C:\\RUBNAMEN.QZ"}));
  EXPECT_EQ(storageState.subjectCount, 1);
  EXPECT_EQ(storageState.SubjectCatalogue[1].name, "BIRDS");
}

// A damaged file is replaced only after its backup was made: a retry makes the backup again
// first, and never writes over the file while it has none.
TEST_F(FileFaultsTest, ABackupThatFailedIsMadeAgainAtEnterBeforeTheFileIsReplaced) {
  const std::string damaged = "2\r\nBIRDS\r\nBirds\r\ntwelve\r\nTRE";
  writeDataFile("RUBNAMEN.QZ", damaged);
  fake.pushKey(platform::character::escape);  // the wrong file format is skipped
  ASSERT_TRUE(runFileOperation(loadCatalogue));

  files.calls.clear();
  files.failNext(FileOperation::copy, IoCondition::writeProtected);
  fake.pushKey(platform::character::enter);
  ASSERT_TRUE(runFileOperation(saveCatalogue));
  EXPECT_FALSE(outcome.fileSkipped);
  EXPECT_EQ(files.calls, (std::vector<std::string>{"copy C:\\RUBNAMEN.QZ C:\\RUBNAMEN.QZ.BAK",
                                                   "copy C:\\RUBNAMEN.QZ C:\\RUBNAMEN.QZ.BAK",
                                                   "write C:\\RUBNAMEN.QZ"}));
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ.BAK"), damaged);
  EXPECT_EQ(readDataFile("RUBNAMEN.QZ"), "0\r\n");
}

}  // namespace
