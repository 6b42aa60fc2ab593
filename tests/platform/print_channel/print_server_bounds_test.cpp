// A print server that takes the connection and never answers, and one that is stopped: the
// printout fails with a reason that names the server and what happened, and a server that did
// not answer is not asked again for a default destination in the same run. The silent server is
// given up after a short bound; the terminal test of the silent server waits the program's own.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/print_channel/printer_channel.h"
#include "support/closed_port.h"
#include "support/silent_print_server.h"
#include "support/temporary_drive.h"

namespace {

using platform::PrinterKind;

platform::PrintJob pageJob() {
  platform::PrintJob job;
  job.puzzleNumber = 4;
  job.title = "MAZELOGRAF nr 4";
  job.text = "the text printout\r\n";
  job.drawPages = [](platform::PageCanvas& canvas) { canvas.startPage(); };
  job.drawKeyPage = [](platform::PageCanvas& canvas) { canvas.startPage(); };
  return job;
}

class PrintServerBoundsTest : public TemporaryDrive {};

platform::PrinterChannel withShortBound(platform::PrinterChannel channel) {
  channel.serverBound = std::chrono::milliseconds(200);
  return channel;
}

TEST_F(PrintServerBoundsTest, AServerThatNeverAnswersIsGivenUpAndNamed) {
  SilentPrintServer server;
  std::string failure;
  EXPECT_FALSE(platform::deliverPrintout(withShortBound({"office", PrinterKind::queue}), pageJob(),
                                         failure));
  EXPECT_EQ(failure, "The print server " + server.address() + " does not answer");
  EXPECT_EQ(server.connections(), 1);
}

TEST_F(PrintServerBoundsTest, ASilentServerIsNotAskedAgainAndThePrintoutsGoToTheTextFile) {
  SilentPrintServer server;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  platform::PrintServerMemory memory;
  std::string failure;
  const platform::PrinterChannel unset =
      withShortBound({"mazelograf-printout.txt", PrinterKind::systemDefault});
  const bool first = platform::deliverPrintout(unset, pageJob(), failure, memory);
  const bool second = platform::deliverPrintout(unset, pageJob(), failure, memory);
  std::filesystem::current_path(before);
  EXPECT_TRUE(first && second) << failure;
  EXPECT_EQ(readHostFile("mazelograf-printout.txt"), "the text printout\r\nthe text printout\r\n");
  EXPECT_EQ(server.connections(), 1);
}

TEST_F(PrintServerBoundsTest, AStoppedServerIsNamedAsUnreachableNotAsAMissingQueue) {
  ClosedCupsServer closed;
  std::string failure;
  EXPECT_FALSE(platform::deliverPrintout({"office", PrinterKind::queue}, pageJob(), failure));
  EXPECT_EQ(failure,
            "The print server " + std::string(getenv("CUPS_SERVER")) + " cannot be reached");
}

}  // namespace
