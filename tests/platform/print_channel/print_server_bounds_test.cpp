// A print server that takes the connection and never answers, and one that is stopped: the
// printout fails with a reason that names the server and what happened, and a server that did
// not answer is not asked again for a default destination in the same run. The silent server is
// given up after a short bound; only the timed test of a stalled server waits the default one.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/keys/ending_signal.h"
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

// A lookup of the default destination that an ending signal cut short found no answer, neither
// the absence of a default nor a silent server: the printout is given up, and so is the next
// one, instead of going to the text file.
TEST_F(PrintServerBoundsTest, AnEndingSignalDuringTheDefaultsLookupGivesThePrintoutUp) {
  SilentPrintServer server;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  platform::PrinterChannel unset{"mazelograf-printout.txt", PrinterKind::systemDefault};
  unset.serverBound = std::chrono::seconds(20);
  std::thread signal([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    platform::recordEndingSignal(SIGTERM);
  });
  platform::PrintServerMemory memory;
  std::string first, second;
  const bool delivered = platform::deliverPrintout(unset, pageJob(), first, memory) ||
                         platform::deliverPrintout(unset, pageJob(), second, memory);
  signal.join();
  platform::recordEndingSignal(0);
  std::filesystem::current_path(before);
  EXPECT_FALSE(delivered);
  EXPECT_EQ(first, "Printing was given up: the program is ending");
  EXPECT_EQ(second, "Printing was given up: the program is ending");
  EXPECT_FALSE(std::filesystem::exists(directory / "mazelograf-printout.txt"));
}

TEST_F(PrintServerBoundsTest, AStoppedServerIsNamedAsUnreachableNotAsAMissingQueue) {
  ClosedCupsServer closed;
  std::string failure;
  EXPECT_FALSE(platform::deliverPrintout({"office", PrinterKind::queue}, pageJob(), failure));
  EXPECT_EQ(failure,
            "The print server " + std::string(getenv("CUPS_SERVER")) + " cannot be reached");
}

}  // namespace
